#pragma once

#include <vector>

#include "engine/base/Node.h"
#include "engine/base/ProgressTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/detail/ProgressGeometry.h"

namespace engine {

class Sprite;

// Shows part of a sprite's picture by a percentage (0 to 100), for rings and meters.
// RADIAL sweeps clockwise from straight above the midpoint (counter-clockwise when reversed);
// BAR shows a rectangle that grows from the midpoint along the axes of the bar change rate
// (rate (1, 0) with midpoint (0, y) fills from the left). ProgressTo and ProgressFromTo
// animate the percentage. The timer takes the sprite's size; its colour and opacity tint the
// picture together with the sprite's own.
class ProgressTimer : public Node, public ProgressTarget {
  public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    void setReverseProgress(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }
    // In units of the picture: (0, 0) its lower left, (1, 1) its upper right.
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }

    // Clamped to 0 … 100; anything that is not a number counts as 0.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return _percentage; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

  private:
    ProgressTimer() = default;

    Sprite* _sprite = nullptr;  // retained, not a child
    Type _type = Type::RADIAL;
    bool _reverse = false;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    float _percentage = 0;
    // Reused from frame to frame.
    std::vector<progress::UnitPoint> _fan;
    std::vector<Vertex> _vertices;
    std::vector<uint16_t> _indices;
};

}  // namespace engine
