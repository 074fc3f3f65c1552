/*
 * Draws a picture, or a region of one, as a textured quad. What is shown is held as a single
 * retained sprite frame: the texture setters wrap their texture in a frame and pass it to the
 * setter that swaps the reference and updates the content size. Drawing then works out corners and
 * texture coordinates from that frame, and draws nothing without one.
 */
#include "engine/base/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Sprite::~Sprite() {
    if (_frame) _frame->release();
}

Sprite* Sprite::create() {
    return makeAutoreleased(new Sprite(), [](Sprite*) { return true; });
}

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* sprite = create();
    // If no texture comes back, the sprite is still returned, just without a frame, so callers get
    // an empty sprite and not nullptr.
    sprite->setTexture(fileName);
    return sprite;
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    Sprite* sprite = create(fileName);
    if (sprite->getTexture()) sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = create();
    // A null texture leaves the sprite empty with a zero-size frame slot, as there is nothing to
    // cut a region from.
    if (texture)
        sprite->setSpriteFrame(
            SpriteFrame::createWithTexture(texture, rect, rotated, Vec2::ZERO, rect.size));
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Setting the frame already shown changes nothing, so a content size set by hand since then
    // survives.
    if (frame == _frame) return;
    // Retained before the old frame is released, in case letting go of that one drops other
    // references to the new one.
    if (frame) frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    // Takes the original size, not the region's, so a frame stored with its border trimmed keeps
    // its full box.
    setContentSize(frame ? frame->getOriginalSize() : Size::ZERO);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    // A name the cache does not find leaves the current frame in place.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
        setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    // Null clears the sprite: no frame and a zero content size.
    if (!texture) {
        setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
        return;
    }
    // The frame is kept as it is for the same texture, even if it shows only a part of it.
    if (_frame && _frame->getTexture() == texture) return;
    Size size = texture->getContentSize();
    setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, size)));
}

void Sprite::setTexture(const std::string& fileName) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(fileName)) setTexture(texture);
}

Texture2D* Sprite::getTexture() const {
    return _frame ? _frame->getTexture() : nullptr;
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    // The region's own size serves as the original size with no offset, so the content box becomes
    // exactly the region.
    setSpriteFrame(SpriteFrame::createWithTexture(texture, rect, rotated, Vec2::ZERO, rect.size));
}

const Rect& Sprite::getTextureRect() const {
    // Gives the returned reference something lasting to point at when there is no frame.
    static const Rect none;
    return _frame ? _frame->getRect() : none;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = getTexture();
    // A zero width would also end up as a divisor in the texture coordinates.
    if (!texture || texture->getPixelsWide() == 0) return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) return;

    const Rect& r = _frame->getRect();
    const Size& original = _frame->getOriginalSize();
    const Vec2& offset = _frame->getOffset();
    // Places the trimmed region inside the original box. Original 100 x 60, region 80 x 40 and
    // offset (5, 0) give x from 15 to 95 and y from 10 to 50.
    float x0 = (original.width - r.size.width) / 2 + offset.x;
    float y0 = (original.height - r.size.height) / 2 + offset.y;
    float x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    // Mirrors across the whole original box, so the trimmed border changes sides too: 15 and 95
    // become 85 and 5 in a box 100 wide. x0 now lies right of x1, which turns the picture round.
    if (_flippedX) {
        x0 = original.width - x0;
        x1 = original.width - x1;
    }
    if (_flippedY) {
        y0 = original.height - y0;
        y1 = original.height - y1;
    }

    // (u, v) is a corner of the picture, v down from its top; rotated frames are stored
    // turned clockwise, which takes (u, v) to (1 - v, u) of the stored region.
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    const bool rotated = _frame->isRotated();
    // The region's size is that of the upright picture, so a rotated one takes up height by width
    // in the texture. For 80 x 40 stored at (0, 0), the picture's top left is at pixel (40, 0) and
    // its top right at (40, 80).
    auto texel = [&](float u, float v) {
        if (rotated)
            return Vec2((r.origin.x + (1 - v) * r.size.height) / tw,
                        (r.origin.y + u * r.size.width) / th);
        return Vec2((r.origin.x + u * r.size.width) / tw, (r.origin.y + v * r.size.height) / th);
    };
    // Corners run from lower left to lower right, upper right and upper left. The lower ones take
    // v = 1 because y points up here while v points down.
    Vertex v[4] = {{transform.apply(Vec2(x0, y0)), texel(0, 1), color},
                   {transform.apply(Vec2(x1, y0)), texel(1, 1), color},
                   {transform.apply(Vec2(x1, y1)), texel(1, 0), color},
                   {transform.apply(Vec2(x0, y1)), texel(0, 0), color}};
    renderer.drawQuad(texture, v);
}

}  // namespace engine
