// Node: tree (children, z-order, lookups), geometry setters, colour, life in the scene.
// Transforms are in Node_transform.cpp, actions and schedules in Node_timing.cpp.
#include "engine/base/Node.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Macros.h"
#include "engine/base/Scene.h"

namespace engine {

namespace {
// One rising counter serves all nodes, so of two siblings with the same z-order the later arrival
// has the larger number.
unsigned nextOrderOfArrival() {
    static unsigned counter = 0;
    return ++counter;
}
// Every node alive, in a scene or not: a count that keeps rising shows nodes nobody releases.
size_t liveNodes = 0;
}  // namespace

Node::Node() {
    ++liveNodes;
}

size_t Node::liveCount() {
    return liveNodes;
}

Node* Node::create() {
    return makeAutoreleased(new Node(), [](Node*) { return true; });
}

// Children are let go without exit or cleanup calls. Their parent pointer is cleared first,
// because a child retained elsewhere outlives this node.
Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    Director* director = Director::getInstance();
    stopAllActions();
    unscheduleAllCallbacks();
    // The dispatcher keeps plain node pointers, so the listeners must go before the node's memory
    // does.
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    --liveNodes;
}

// --- Tree ---

void Node::addChild(Node* child) {
    // A null child gets z-order 0 here and is then stopped by the assertion in the overload below.
    addChild(child, child ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    ENGINE_ASSERT(child != nullptr, "addChild needs a node; check the create() call before it");
    ENGINE_ASSERT(child->_parent == nullptr,
                  "the child already has a parent; remove it from there first");
    ENGINE_ASSERT(child != this, "a node cannot be its own child");
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    addChild(child, localZOrder);
    // Set after the child is in place: if this node is running, the child's onEnter has already
    // run without the new tag.
    child->_tag = tag;
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChild(child, localZOrder);
    child->_name = name;
}

void Node::insertChild(Node* child, int localZOrder) {
    // Balanced by the release in detachChild or in the destructor.
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    _children.push_back(child);
    _childrenDirty = true;
    // By now the child is linked and listed, so its onEnter can already reach the scene through
    // its parent.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

// Exit and cleanup run while the child still has its parent, so its callbacks can still reach the
// scene. The release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Takes out one match, the first in z-order, even if several children share the tag.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty())
        detachChild(_children.back(), cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so the caller must not touch this node afterwards
    // unless it has retained it.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::sortChildrenIfNeeded() const {
    if (!_childrenDirty) return;
    // std::sort is not stable, so the arrival number decides between equal z-orders. Children A (z
    // 1), B (z 0) and C (z 0), added in that order, become B, C, A.
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _childrenDirty = false;
}

// Sorting waits until someone asks for the list. The result is the live vector: adding or removing
// a child upsets a loop over it, which is why the enter and exit methods walk copies.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return _children;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren())
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // An empty name would otherwise match the first child whose name is empty.
    if (name.empty()) return nullptr;
    for (Node* child : getChildren())
        if (child->_name == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->_parent)
        node = node->_parent;
    // Gives nullptr when the topmost node is not a Scene, as in a tree not yet added to one. A
    // Scene without a parent returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::setLocalZOrder(int z) {
    if (_localZOrder == z) return;
    _localZOrder = z;
    // The arrival number stays, so the node keeps its age order among equals. reorderChild hands
    // out a new number instead, which puts the child last among them.
    if (_parent) _parent->_childrenDirty = true;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_orderOfArrival = nextOrderOfArrival();
    child->_localZOrder = localZOrder;
    _childrenDirty = true;
}

// --- Geometry ---

void Node::setPosition(const Vec2& position) {
    _position = position;
    _transformDirty = true;
}

void Node::setNormalizedPosition(const Vec2& fraction) {
    // Worked out once and not remembered, so a later resize of the parent does not move the node.
    // (0.5, 0.25) in a 200 by 100 parent gives (100, 25). Without a parent the window size is
    // used, so add the node first if the parent's size is meant.
    Size parentSize = _parent ? _parent->getContentSize() : Director::getInstance()->getWinSize();
    setPosition(Vec2(fraction.x * parentSize.width, fraction.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _transformDirty = true;
    onTransformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
    const Size& size = getContentSize();
    return Vec2(_anchorPoint.x * size.width, _anchorPoint.y * size.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    _transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    _transformDirty = true;
    onTransformChanged();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    _transformDirty = true;
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transformDirty = true;
}

// --- Colour ---

uint8_t Node::getDisplayedOpacity() const {
    // The walk ends at the first ancestor that does not cascade, leaving out that one and those
    // above it. Each step rounds down: 128 under a parent at 128 gives 128 * 128 / 255 = 64. The
    // products need more than eight bits, hence unsigned.
    unsigned opacity = _opacity;
    for (const Node* p = _parent; p && p->_cascadeOpacity; p = p->_parent)
        opacity = opacity * p->_opacity / 255;
    return static_cast<uint8_t>(opacity);
}

Color3B Node::getDisplayedColor() const {
    // The same walk as for opacity, steered by its own flag. A channel of 200 under a parent's 100
    // becomes 78.
    unsigned r = _color.r, g = _color.g, b = _color.b;
    for (const Node* p = _parent; p && p->_cascadeColor; p = p->_parent) {
        r = r * p->_color.r / 255;
        g = g * p->_color.g / 255;
        b = b * p->_color.b / 255;
    }
    return Color3B(uint8_t(r), uint8_t(g), uint8_t(b));
}

// --- Life in the running scene ---

void Node::onEnter() {
    // Set before the children are visited, so a child added from a callback is entered by
    // insertChild; the running test in the loop keeps a child from being entered twice.
    _running = true;
    resume();
    // A child may remove siblings from its onEnter; walk a copy.
    std::vector<Node*> children(getChildren());
    for (Node* child : children) {
        child->retain();
        if (child->_parent == this && !child->_running) child->onEnter();
        child->release();
    }
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children(getChildren());
    for (Node* child : children) {
        child->retain();
        if (child->_parent == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children(getChildren());
    for (Node* child : children) {
        child->retain();
        if (child->_parent == this) child->onExitTransitionDidStart();
        child->release();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children are walked, so a child added from an exit callback is not
    // entered.
    _running = false;
    std::vector<Node*> children(getChildren());
    for (Node* child : children) {
        child->retain();
        if (child->_parent == this && child->_running) child->onExit();
        child->release();
    }
}

void Node::cleanup() {
    // Works down the whole subtree, running or not. Children stay attached and no event listener
    // is removed here; the destructor does that.
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : _children)
        child->cleanup();
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

}  // namespace engine
