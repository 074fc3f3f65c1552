/*
 * Decides whether a touch can reach a node through its ancestors, and follows one press from begin
 * through moved to end, sharing it with the nearest ancestor that intercepts touches. The press
 * counts as a tap until it travels too far or that ancestor takes it over.
 */
#include "engine/ui/detail/TouchRouting.h"

#include "engine/base/Node.h"

namespace engine {
namespace {

TouchInterceptor* nearestInterceptor(const Node* node, Node** holder) {
    for (Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (auto* interceptor = dynamic_cast<TouchInterceptor*>(p)) {
            *holder = p;
            return interceptor;
        }
    }
    return nullptr;
}

}  // namespace

bool touchReaches(const Node* node, const Vec2& world) {
    if (!node || !node->isVisible()) return false;
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
        if (auto* interceptor = dynamic_cast<const TouchInterceptor*>(p)) {
            if (!interceptor->admitsChildTouchAt(world)) return false;
        }
    }
    return true;
}

bool hitsContent(const Node* node, const Vec2& world) {
    const Size& size = node->getContentSize();
    return Rect(Vec2::ZERO, size).containsPoint(node->convertToNodeSpace(world));
}

bool touchLandsOn(const Node* node, const Vec2& world) {
    return touchReaches(node, world) && hitsContent(node, world);
}

void TapTracker::begin(Node* owner, Touch* touch) {
    Node* holder = nullptr;
    _interceptor = nearestInterceptor(owner, &holder);
    // Holds the ancestor for the length of the press, as _interceptor is only a raw pointer into
    // it.
    _keepAlive = holder;
    _touch = touch;
    _tap = true;
    if (_interceptor) _interceptor->childTouchBegan(touch);
}

bool TapTracker::moved(Touch* touch) {
    // The flag is only ever cleared here, so a touch that drifts out and comes back is still no
    // tap.
    if (touch->getLocation().distance(touch->getStartLocation()) > kTapSlop) _tap = false;
    if (_interceptor && _interceptor->childTouchMoved(touch)) _tap = false;
    return _tap;
}

bool TapTracker::end(Touch* touch, bool cancelled) {
    // Checked again, as the touch may end at a place that no move reported.
    if (touch->getLocation().distance(touch->getStartLocation()) > kTapSlop) _tap = false;
    const bool tap = _tap && !cancelled;
    if (_interceptor) _interceptor->childTouchEnded(touch, cancelled);
    _interceptor = nullptr;
    _keepAlive.reset();
    _touch.reset();
    _tap = false;
    return tap;
}

void TapTracker::abandon() {
    // end clears _touch, so a second call does nothing.
    if (_touch) end(_touch.get(), true);
}

}  // namespace engine
