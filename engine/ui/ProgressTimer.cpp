/*
 * Turns a percentage into geometry that shows part of a sprite's picture. The draw step gets a
 * shape in unit coordinates from the progress helpers, scales it to the content size, clamps it to
 * the frame's box and submits a triangle fan or a single quad. The sprite itself is not drawn; it
 * only supplies the frame, colour and opacity, which are read afresh on each draw.
 */
#include "engine/ui/ProgressTimer.h"

#include "engine/base/Sprite.h"
#include "engine/ui/detail/FrameMapping.h"
#include "engine/ui/detail/ProgressGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Multiplies channel by channel with 255 as one, rounding down: 255 leaves the other value as it
// is, and 128 with 128 gives 16384 / 255 = 64.
Color3B multiply(const Color3B& a, const Color3B& b) {
    return Color3B(static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                   static_cast<uint8_t>(a.b * b.b / 255));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return makeAutoreleased(new ProgressTimer(), [&](ProgressTimer* timer) {
        timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        timer->setSprite(sprite);
        return true;
    });
}

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    // The new sprite is retained before the old one is released, in case the old one was all that
    // kept it alive. The size is taken over only here, so a later resize of the sprite is not
    // followed.
    if (sprite) sprite->retain();
    if (_sprite) _sprite->release();
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN needs its own test: its comparisons are all false, so std::clamp would hand it back
    // unchanged.
    _percentage = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!_sprite || _percentage <= 0) return;
    const FrameMapping frame(_sprite->getSpriteFrame());
    const Rect& box = frame.box();
    if (!frame.valid() || box.size.width <= 0 || box.size.height <= 0) return;
    const uint8_t alpha = static_cast<uint8_t>(getDisplayedOpacity() * _sprite->getOpacity() / 255);
    if (alpha == 0) return;
    const Color4B color(multiply(getDisplayedColor(), _sprite->getColor()), alpha);

    // The shape is worked out over the content size; a trimmed picture's transparent margin is
    // cut off.
    const Size& content = getContentSize();
    auto place = [&](float ux, float uy) {
        const Vec2 local(ux * content.width, uy * content.height);
        // Position and texture coordinate both come from the clamped point, so the picture is cut
        // and not squeezed. With a box from x = 10 to 90 in a content width of 100, ux = 0.05
        // gives 5, which moves to 10.
        const Vec2 inBox(std::clamp(local.x, box.getMinX(), box.getMaxX()),
                         std::clamp(local.y, box.getMinY(), box.getMaxY()));
        return Vertex{transform.apply(inBox), frame.uvAt(inBox), color};
    };

    _vertices.clear();
    _indices.clear();
    if (_type == Type::RADIAL) {
        progress::radialFan(_percentage, {_midpoint.x, _midpoint.y}, _reverse, _fan);
        for (const auto& p : _fan)
            _vertices.push_back(place(p.x, p.y));
        // Point 0 is shared by every triangle: five points give (0,1,2), (0,2,3) and (0,3,4).
        // Fewer than three points give no indices, and the draw call is skipped.
        for (uint16_t i = 1; i + 1u < _vertices.size(); ++i) {
            _indices.push_back(0);
            _indices.push_back(i);
            _indices.push_back(static_cast<uint16_t>(i + 1));
        }
    } else {
        const auto r = progress::barRect(_percentage, {_midpoint.x, _midpoint.y},
                                         {_barChangeRate.x, _barChangeRate.y});
        if (r.max.x <= r.min.x || r.max.y <= r.min.y) return;
        // A quad, so that the backend can copy it exactly when it is upright (see Renderer).
        const Vertex corners[4] = {place(r.min.x, r.min.y), place(r.max.x, r.min.y),
                                   place(r.max.x, r.max.y), place(r.min.x, r.max.y)};
        renderer.drawQuad(frame.texture(), corners);
        return;
    }
    if (_indices.empty()) return;
    renderer.drawTriangles(frame.texture(), _vertices.data(), _vertices.size(), _indices.data(),
                           _indices.size());
}

}  // namespace engine
