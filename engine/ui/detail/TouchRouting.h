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

// The press of one widget on one touch, shared with its nearest intercepting ancestor.
class ChildTouch {
  public:
    void begin(Node* owner, Touch* touch);
    // True when the touch now belongs to the container.
    bool moved(Touch* touch);
    // True when the container took the touch over (the widget must not act on it).
    bool end(Touch* touch, bool cancelled);
    // The widget lost the touch (it left the scene, was disabled): cancels it at the container.
    void abandon();
    bool isTakenOver() const { return _takenOver; }

  private:
    RefPtr<Ref> _keepAlive;
    RefPtr<Touch> _touch;
    TouchInterceptor* _interceptor = nullptr;
    bool _takenOver = false;
};

}  // namespace engine
