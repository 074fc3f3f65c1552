#pragma once

#include <string>

namespace engine {

class Sprite;
class SpriteFrame;

// Widgets take pictures by name: a sprite frame of a loaded sheet when one has the name,
// otherwise a picture file. Nothing found: one log line and an empty sprite / nullptr.
Sprite* createSpriteForPicture(const std::string& name);
SpriteFrame* spriteFrameForPicture(const std::string& name);

// The same with the other preference: a picture file when one has the name, else a frame.
Sprite* createSpriteForFile(const std::string& name);

}  // namespace engine
