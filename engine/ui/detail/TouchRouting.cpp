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

void ChildTouch::begin(Node* owner, Touch* touch) {
    Node* holder = nullptr;
    _interceptor = nearestInterceptor(owner, &holder);
    _keepAlive = holder;
    _touch = touch;
    _takenOver = false;
    if (_interceptor) _interceptor->childTouchBegan(touch);
}

bool ChildTouch::moved(Touch* touch) {
    if (!_interceptor) return false;
    const bool owned = _interceptor->childTouchMoved(touch);
    _takenOver = _takenOver || owned;
    return _takenOver;
}

bool ChildTouch::end(Touch* touch, bool cancelled) {
    const bool takenOver = _takenOver;
    if (_interceptor) _interceptor->childTouchEnded(touch, cancelled);
    _interceptor = nullptr;
    _keepAlive.reset();
    _touch.reset();
    _takenOver = false;
    return takenOver;
}

void ChildTouch::abandon() {
    if (_interceptor && _touch) end(_touch.get(), true);
}

}  // namespace engine
