/*
 * Draws a picture as a grid of up to nine quads. Each axis is split once into four cut positions
 * in the picture and four matching ones in the drawn size, and neighbouring cuts bound one band.
 * The frame is retained, and changing it resets the content size, so a preferred size has to be
 * set after the frame.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/detail/FrameMapping.h"
#include "engine/ui/detail/NineSlice.h"
#include "engine/ui/detail/Pictures.h"

namespace engine {

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Scale9Sprite::~Scale9Sprite() {
    if (_frame) _frame->release();
}

Scale9Sprite* Scale9Sprite::create() {
    return makeAutoreleased(new Scale9Sprite(), [](Scale9Sprite*) { return true; });
}

Scale9Sprite* Scale9Sprite::create(const std::string& picture) {
    return createWithSpriteFrame(spriteFrameForPicture(picture));
}

Scale9Sprite* Scale9Sprite::create(const std::string& picture, const Rect& capInsets) {
    Scale9Sprite* sprite = create(picture);
    // The insets are stored apart from the frame and survive a later setSpriteFrame, so a picture
    // with other borders needs new ones.
    sprite->setCapInsets(capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Scale9Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the same frame again returns here and keeps the current size; a different one falls
    // back to the picture's own size, and null to zero.
    if (frame == _frame) return;
    if (frame) frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const {
    return _frame ? _frame->getRect().size : Size::ZERO;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    const FrameMapping frame(_frame);
    if (!frame.valid()) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) return;
    const Size picture = getOriginalSize();
    const Size& drawn = getContentSize();
    const nineslice::Axis xs = nineslice::splitAxis(picture.width, _capInsets.origin.x,
                                                    _capInsets.size.width, drawn.width);
    const nineslice::Axis ys = nineslice::splitAxis(picture.height, _capInsets.origin.y,
                                                    _capInsets.size.height, drawn.height);

    // Bands are counted from the top in the picture and drawn from the top down.
    for (int row = 0; row < 3; ++row) {
        // The cuts count down from the top while node coordinates count up, hence the subtraction.
        // With ys.target of 0, 10, 90, 100 and a drawn height of 100, the rows span 100 to 90, 90
        // to 10 and 10 to 0.
        const float top = drawn.height - ys.target[row], bottom = drawn.height - ys.target[row + 1];
        // A band without extent would only add an empty quad.
        if (top - bottom <= 0) continue;
        for (int column = 0; column < 3; ++column) {
            const float left = xs.target[column], right = xs.target[column + 1];
            if (right - left <= 0) continue;
            const float u0 = xs.source[column], u1 = xs.source[column + 1];
            const float v0 = ys.source[row], v1 = ys.source[row + 1];
            // Corners run from the lower left counter-clockwise. The lower ones take v1, since
            // picture rows are numbered downwards.
            const Vertex corners[4] = {
                {transform.apply(Vec2(left, bottom)), frame.uvAtPicturePixel(u0, v1), color},
                {transform.apply(Vec2(right, bottom)), frame.uvAtPicturePixel(u1, v1), color},
                {transform.apply(Vec2(right, top)), frame.uvAtPicturePixel(u1, v0), color},
                {transform.apply(Vec2(left, top)), frame.uvAtPicturePixel(u0, v0), color}};
            renderer.drawQuad(frame.texture(), corners);
        }
    }
}

}  // namespace engine
