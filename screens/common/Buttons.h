#pragma once

#include <functional>
#include <string>

namespace engine {
class MenuItemSprite;
class Ref;
}  // namespace engine

using ButtonCallback = std::function<void(engine::Ref* sender)>;

// The game's buttons: two pictures, the pressed one the same picture at opacity 150.
// `frameButton` takes a frame of the sprite sheets, `fileButton` a picture file.
engine::MenuItemSprite* frameButton(const std::string& frameName, const ButtonCallback& callback);
engine::MenuItemSprite* fileButton(const std::string& fileName, const ButtonCallback& callback);

// The name of the node that called a handler ("" for anything else).
std::string senderName(engine::Ref* sender);

// Shows and enables a button, or hides and disables it.
void showButton(engine::MenuItemSprite* button, bool shown);

// Gives an existing button new pictures of a file, the pressed one again at opacity 150.
void setButtonFile(engine::MenuItemSprite* button, const std::string& fileName);
