#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/ui/detail/TouchRouting.h"

namespace engine {

class DrawNode;
class EventListenerMouse;
class EventListenerTouchOneByOne;

// A window (its content size, anchored at the lower left by default) onto a larger inner
// container that a drag, a touch or the mouse wheel moves. What lies outside the window is
// clipped and cannot be touched. Children added to the view go into the inner container and
// are placed in its coordinates (origin at its lower left).
//
// Menu items and other widgets inside keep their taps while the touch stays within the tap
// distance (kTapSlop); a touch that travels further along a scrolling axis scrolls the view
// and the widget does not fire. A disabled view neither scrolls nor lets touches reach its
// children. With bounce the content follows a drag past its ends and springs back; without
// it stops at the ends.
class ScrollView : public Node, public TouchInterceptor {
  public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    ~ScrollView() override;

    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    // The window size.
    void setContentSize(const Size& size) override;
    // Never smaller than the window; the content keeps its top-left corner where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return _inner; }
    // Clamped to the scroll range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertia = enabled; }
    bool isInertiaScrollEnabled() const { return _inertia; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setTouchEnabled(bool enabled) { setEnabled(enabled); }
    void setSwallowTouches(bool swallow);
    void setClippingEnabled(bool enabled) { _clipping = enabled; }

    // The bar shows where the window is; with auto-hide (the default) it fades out shortly
    // after scrolling stops, without it it is always shown.
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return _barEnabled; }
    void setScrollBarColor(const Color3B& color);
    const Color3B& getScrollBarColor() const { return _barColor; }
    void setScrollBarOpacity(uint8_t opacity);
    uint8_t getScrollBarOpacity() const { return _barOpacity; }
    void setScrollBarAutoHideEnabled(bool autoHide);
    bool isScrollBarAutoHideEnabled() const { return _barAutoHide; }
    void setScrollBarWidth(float width);

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // True while a drag, a fling or a bounce moves the content.
    bool isScrolling() const;

    // --- Children live in the inner container ---
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // TouchInterceptor
    bool admitsChildTouchAt(const Vec2& world) const override;
    void childTouchBegan(Touch* touch) override;
    bool childTouchMoved(Touch* touch) override;
    void childTouchEnded(Touch* touch, bool cancelled) override;

  private:
    ScrollView() = default;
    bool init();
    bool scrollsX() const;
    bool scrollsY() const;
    Vec2 minOffset() const;
    Vec2 clampToRange(const Vec2& position) const;
    void moveInner(const Vec2& position);
    void startTracking(Touch* touch);
    void trackMove(Touch* touch);
    void endTracking(Touch* touch, bool cancelled);
    Vec2 dragStep(const Vec2& delta) const;
    Vec2 releaseVelocity() const;
    void onWheel(const Vec2& location, float stepsX, float stepsY);
    void stopMotion();
    void updateBar();

    struct Sample {
        double time;
        Vec2 position;
    };

    Node* _inner = nullptr;
    DrawNode* _bar = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
    EventListenerMouse* _mouseListener = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _bounce = false;
    bool _inertia = true;
    bool _enabled = true;
    bool _clipping = true;

    int _touchId = -1;
    bool _dragging = false;
    Vec2 _touchStart, _touchLast;  // in this node's coordinates
    std::vector<Sample> _samples;
    Vec2 _velocity;
    bool _flinging = false;

    bool _barEnabled = true;
    bool _barAutoHide = true;
    Color3B _barColor{52, 65, 87};
    uint8_t _barOpacity = 100;
    float _barWidth = 6;
    float _barIdle = 0;  // seconds since the content last moved
};

}  // namespace engine
