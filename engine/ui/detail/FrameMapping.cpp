/*
 * Places a trimmed, possibly rotated sprite frame in its node and turns points of it into texture
 * coordinates, with uvAt flipping y and uvAtPicturePixel undoing the rotation.
 */
#include "engine/ui/detail/FrameMapping.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

namespace engine {

FrameMapping::FrameMapping(const SpriteFrame* frame) {
    if (!frame || !frame->getTexture() || frame->getTexture()->getPixelsWide() == 0 ||
        frame->getTexture()->getPixelsHigh() == 0)
        return;
    _texture = frame->getTexture();
    _rect = frame->getRect();
    _rotated = frame->isRotated();
    _textureWidth = float(_texture->getPixelsWide());
    _textureHeight = float(_texture->getPixelsHigh());
    const Size& original = frame->getOriginalSize();
    const Vec2& offset = frame->getOffset();
    // Trimming is centred, then shifted: 60 left of 100 with an offset of 5 starts at 25.
    _box = Rect((original.width - _rect.size.width) / 2 + offset.x,
                (original.height - _rect.size.height) / 2 + offset.y, _rect.size.width,
                _rect.size.height);
}

Vec2 FrameMapping::uvAtPicturePixel(float x, float yFromTop) const {
    // In a rotated frame the picture's x runs down the texture and its y runs leftward, so its top
    // left lies at the stored right edge.
    if (_rotated)
        return Vec2((_rect.origin.x + _rect.size.height - yFromTop) / _textureWidth,
                    (_rect.origin.y + x) / _textureHeight);
    return Vec2((_rect.origin.x + x) / _textureWidth, (_rect.origin.y + yFromTop) / _textureHeight);
}

Vec2 FrameMapping::uvAt(const Vec2& local) const {
    const float x = local.x - _box.origin.x;
    const float yFromTop = _box.size.height - (local.y - _box.origin.y);
    return uvAtPicturePixel(x, yFromTop);
}

}  // namespace engine
