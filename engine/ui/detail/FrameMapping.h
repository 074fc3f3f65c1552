#pragma once

#include "engine/base/Types.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Where a sprite frame's pixels sit in a node whose content size is the frame's original
// size, and which texture coordinate a local point samples: the same placement Sprite uses
// (trimmed box moved by the offset, rotated frames stored turned clockwise).
class FrameMapping {
  public:
    explicit FrameMapping(const SpriteFrame* frame);

    // False without a frame or with an empty texture: draw nothing.
    bool valid() const { return _texture != nullptr; }
    const Texture2D* texture() const { return _texture; }
    // The trimmed picture's box in local coordinates.
    const Rect& box() const { return _box; }
    // The texture coordinate of `local`, a point inside box().
    Vec2 uvAt(const Vec2& local) const;
    // The texture coordinate of a point of the picture given in pixels from its top left
    // (the frame's own rectangle, before any placement).
    Vec2 uvAtPicturePixel(float x, float yFromTop) const;

  private:
    const Texture2D* _texture = nullptr;
    Rect _rect;  // in the texture, pixels from its top left, unrotated size
    bool _rotated = false;
    Rect _box;
    float _textureWidth = 1, _textureHeight = 1;
};

}  // namespace engine
