/*
 * Builds a scrolling window from two real children: an inner node that holds the content and a bar
 * drawn above it. Children added from outside are redirected to the inner node, and touch and
 * wheel events are passed to the tracking functions. The inner node rests between minOffset and 0
 * on each axis; since y points up, the lowest y shows the top of the content and 0 shows the
 * bottom. Scrolling goes through moveInner, which restarts the bar's idle clock and redraws it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/DrawNode.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScrollView* ScrollView::create() {
    return makeAutoreleased(new ScrollView(), [](ScrollView* view) { return view->init(); });
}

ScrollView::~ScrollView() {
    if (_touchListener) _touchListener->release();
    if (_mouseListener) _mouseListener->release();
}

bool ScrollView::init() {
    _inner = Node::create();
    _inner->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // The qualified call is needed: this class's own addChild would try to add _inner to itself.
    Node::addChild(_inner, 0);
    _bar = DrawNode::create();
    Node::addChild(_bar, 1);

    _touchListener = EventListenerTouchOneByOne::create();
    // Retained apart from the dispatcher, so the listener can be registered again in onEnter; the
    // destructor releases it.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        // One touch is followed at a time: while _touchId is set, a second finger is refused.
        if (!_enabled || _touchId != -1 || !touchLandsOn(this, touch->getLocation())) return false;
        startTracking(touch);
        return true;
    };
    _touchListener->onTouchMoved = [this](Touch* touch, Event*) { trackMove(touch); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event*) { endTracking(touch, false); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event*) { endTracking(touch, true); };

    _mouseListener = EventListenerMouse::create();
    _mouseListener->retain();
    _mouseListener->onMouseScroll = [this](EventMouse* event) {
        if (!_enabled || !touchLandsOn(this, event->getLocation())) return;
        onWheel(event->getLocation(), event->getScrollX(), event->getScrollY());
        // The innermost view under the pointer scrolls, not the ones around it.
        event->stopPropagation();
    };
    // Ten idle seconds lie well past the fade, so an auto-hiding bar starts out hidden.
    _barIdle = 10;
    return true;
}

void ScrollView::onEnter() {
    Node::onEnter();
    EventDispatcher* dispatcher = getEventDispatcher();
    // The view may enter a scene more than once; the check keeps the listener from being added
    // twice.
    if (!_touchListener->isRegistered())
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    if (!_mouseListener->isRegistered())
        dispatcher->addEventListenerWithSceneGraphPriority(_mouseListener, this);
    scheduleUpdate();
}

void ScrollView::onExit() {
    // A touch still held when the view leaves could otherwise keep _touchId set and block new
    // touches after it returns.
    _touchId = -1;
    _dragging = false;
    stopMotion();
    Node::onExit();
}

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
    updateBar();
}

bool ScrollView::scrollsX() const {
    return _direction == Direction::HORIZONTAL || _direction == Direction::BOTH;
}

bool ScrollView::scrollsY() const {
    return _direction == Direction::VERTICAL || _direction == Direction::BOTH;
}

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // Passing the inner size through again makes it grow with the window if needed and brings the
    // position back into the new range. This needs _inner, so init must have run.
    setInnerContainerSize(_inner->getContentSize());
}

const Size& ScrollView::getInnerContainerSize() const {
    return _inner->getContentSize();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Size old = _inner->getContentSize();
    auto atLeast = [](float v, float floor) {
        // A size that is not finite counts as the window's own size.
        return std::isfinite(v) ? std::max(v, floor) : floor;
    };
    const Size grown(atLeast(size.width, view.width), atLeast(size.height, view.height));
    const Vec2 position = _inner->getPosition();
    // The top edge is held fixed. With a window height of 100, an inner height of 200 at y = -100
    // has its top at 100; growing to 300 puts y at 100 - 300 = -200, which still shows the top.
    const float top = position.y + old.height;
    _inner->setContentSize(grown);
    _inner->setPosition(position.x, top - grown.height);
    moveInner(clampToRange(_inner->getPosition()));
    // Needed even after moveInner, which returns early when the clamp changed nothing, although
    // the bar's length may have changed.
    updateBar();
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return _inner->getPosition();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // A fling left running would carry the content away from the position just set.
    stopMotion();
    moveInner(clampToRange(position));
}

Vec2 ScrollView::minOffset() const {
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    // A window of 100 over content of 250 gives -150. Capping at 0 keeps the lower bound from
    // exceeding the upper one, which std::clamp requires.
    return Vec2(std::min(view.width - inner.width, 0.0f),
                std::min(view.height - inner.height, 0.0f));
}

Vec2 ScrollView::clampToRange(const Vec2& position) const {
    const Vec2 low = minOffset();
    auto clamp = [](float v, float lowEnd) {
        return std::isfinite(v) ? std::clamp(v, lowEnd, 0.0f) : 0.0f;
    };
    return Vec2(clamp(position.x, low.x), clamp(position.y, low.y));
}

void ScrollView::moveInner(const Vec2& position) {
    // update calls this on each frame without a touch, so without the early return the idle clock
    // would keep restarting and the bar would never fade.
    if (position == _inner->getPosition()) return;
    _inner->setPosition(position);
    _barIdle = 0;
    updateBar();
}

void ScrollView::setEnabled(bool enabled) {
    _enabled = enabled;
    // Content left past an end still springs back, because update does not depend on _enabled.
    if (!enabled) {
        _touchId = -1;
        _dragging = false;
        stopMotion();
    }
}

void ScrollView::setSwallowTouches(bool swallow) {
    _touchListener->setSwallowTouches(swallow);
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition(Vec2(getInnerContainerPosition().x, minOffset().y));
}

void ScrollView::jumpToBottom() {
    setInnerContainerPosition(Vec2(getInnerContainerPosition().x, 0));
}

void ScrollView::jumpToLeft() {
    setInnerContainerPosition(Vec2(0, getInnerContainerPosition().y));
}

void ScrollView::jumpToRight() {
    setInnerContainerPosition(Vec2(minOffset().x, getInnerContainerPosition().y));
}

// --- Children ---

void ScrollView::addChild(Node* child) {
    _inner->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    _inner->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    _inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Only direct children of the inner container are removed, so the container and the bar cannot
    // be taken out this way.
    if (child && child->getParent() == _inner) _inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() {
    _inner->removeAllChildren();
}

const std::vector<Node*>& ScrollView::getChildren() const {
    return _inner->getChildren();
}

size_t ScrollView::getChildrenCount() const {
    return _inner->getChildrenCount();
}

Node* ScrollView::getChildByTag(int tag) const {
    return _inner->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return _inner->getChildByName(name);
}

// --- Drawing ---

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!_clipping) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    // The clip covers the bar as well as the content and must be popped after the visit, or it
    // would stay on for whatever is drawn next.
    renderer.pushClip(world.apply(Rect(Vec2::ZERO, getContentSize())));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    _barEnabled = enabled;
    updateBar();
}

void ScrollView::setScrollBarColor(const Color3B& color) {
    _barColor = color;
    updateBar();
}

void ScrollView::setScrollBarOpacity(uint8_t opacity) {
    _barOpacity = opacity;
    updateBar();
}

void ScrollView::setScrollBarAutoHideEnabled(bool autoHide) {
    _barAutoHide = autoHide;
    updateBar();
}

void ScrollView::setScrollBarWidth(float width) {
    _barWidth = std::max(width, 1.0f);
    updateBar();
}

void ScrollView::updateBar() {
    _bar->clear();
    if (!_barEnabled || _barOpacity == 0) return;
    float fade = 1;
    // Full strength for the first 0.5 seconds of rest, then a linear fade that ends at 0.8: at
    // 0.65 the factor is 1 - 0.15 / 0.3 = 0.5.
    if (_barAutoHide) fade = std::clamp(1 - (_barIdle - 0.5f) / 0.3f, 0.0f, 1.0f);
    if (fade <= 0) return;
    const Color4F color(_barColor, _barOpacity / 255.0f * fade);
    const Size& view = getContentSize();
    const Size& inner = _inner->getContentSize();
    const Vec2 low = minOffset();
    const Vec2 position = _inner->getPosition();
    const float radius = _barWidth / 2;
    if (scrollsY() && inner.height > view.height) {
        // The bar takes the share of the window that the window takes of the content: 100 over 400
        // gives a length of 25. The lower limit of twice the width keeps it visible for very long
        // content.
        const float length = std::max(view.height * view.height / inner.height, _barWidth * 2);
        // With low.y = -300, a position of -150 gives 0.5, so the bar's top lies at 100 - 0.5 * 75
        // = 62.5. The divisor cannot be zero because the content is higher than the window here,
        // and the clamp keeps the bar inside during a bounce.
        const float fromTop = std::clamp((position.y - low.y) / -low.y, 0.0f, 1.0f);
        const float top = view.height - fromTop * (view.height - length);
        const float x = view.width - radius - 2;
        // The ends are drawn in by the radius to leave room for the segment's thickness.
        _bar->drawSegment(Vec2(x, top - radius), Vec2(x, top - length + radius), radius, color);
    }
    if (scrollsX() && inner.width > view.width) {
        const float length = std::max(view.width * view.width / inner.width, _barWidth * 2);
        // Both values are zero or negative inside the range, so the quotient is positive: -75 /
        // -300 = 0.25.
        const float fromLeft = std::clamp(position.x / low.x, 0.0f, 1.0f);
        const float left = fromLeft * (view.width - length);
        const float y = radius + 2;
        _bar->drawSegment(Vec2(left + radius, y), Vec2(left + length - radius, y), radius, color);
    }
}

}  // namespace engine
