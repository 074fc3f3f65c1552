#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Touch.h"
#include "engine/base/Types.h"

namespace engine {

class Node;

// A container that children's touches pass through first (the scroll view): it decides
// whether a point may reach its children at all, and it may take a touch over from the child
// that claimed it once the touch turns into a drag.
class TouchInterceptor {
  public:
    virtual ~TouchInterceptor() = default;
    // Whether a child may be touched at `world` (enabled, and the point shows through).
    virtual bool admitsChildTouchAt(const Vec2& world) const = 0;
    // A child claimed `touch`; its moves and its end follow.
    virtual void childTouchBegan(Touch* touch) = 0;
    // True once the container owns the touch; the child then drops its press.
    virtual bool childTouchMoved(Touch* touch) = 0;
    virtual void childTouchEnded(Touch* touch, bool cancelled) = 0;
};

// True when `node` and every ancestor are visible and every intercepting ancestor admits
// a touch at `world`.
bool touchReaches(const Node* node, const Vec2& world);

// True when `world` lies inside `node`'s content box (its own coordinates, any transform).
bool hitsContent(const Node* node, const Vec2& world);

// Both of the above: a person could touch `node` at `world`.
bool touchLandsOn(const Node* node, const Vec2& world);

// How far a touch may travel from where it started and still be a tap, in design points.
constexpr float kTapSlop = 10;

// Whether one widget's press is still a tap: it has not travelled beyond kTapSlop and no
// intercepting ancestor (a scroll view) has taken it over. The touch is shared with the
// nearest intercepting ancestor, so that a drag that starts on the widget scrolls.
class TapTracker {
  public:
    void begin(Node* owner, Touch* touch);
    // False once the touch is no longer a tap.
    bool moved(Touch* touch);
    // True when the touch ended as a tap (not cancelled, not dragged, not taken over).
    bool end(Touch* touch, bool cancelled);
    // The widget lost the touch (it left the scene, was disabled): cancels it at the container.
    void abandon();
    bool isTap() const { return _tap; }

  private:
    RefPtr<Ref> _keepAlive;
    RefPtr<Touch> _touch;
    TouchInterceptor* _interceptor = nullptr;
    bool _tap = false;
};

}  // namespace engine
