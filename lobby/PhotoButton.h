#pragma once

namespace engine {
class MenuItemSprite;
class Texture2D;
}  // namespace engine

// Gives a photo button the picture as its normal image and, at opacity 150, its pressed one,
// both drawn at the size of the picture the button had.
void showPhotoOn(engine::MenuItemSprite* button, engine::Texture2D* texture);
