/*
 * Turns position, anchor, rotation and scale into a cached matrix to the parent, and chains these
 * matrices up the ancestors to convert between node and world space. Drawing goes the other way:
 * each visit multiplies its matrix onto the parent's world matrix and hands the result to its
 * children.
 */
#include "engine/base/Node.h"

#include <cmath>

#include "engine/base/Touch.h"
#include "engine/render/RenderTexture.h"

namespace engine {

const AffineTransform& Node::getNodeToParentTransform() const {
    // Code that changes the position, anchor, size, scale or rotation has to set the dirty flag,
    // or the old matrix is returned here.
    if (!_transformDirty) return _transform;
    Vec2 anchor = getAnchorPointInPoints();
    // translate(position) * rotate * scale * translate(-anchor), folded by hand.
    double r = -_rotation * M_PI / 180.0;
    // The angle was negated because y points up: at 90 degrees sn is -1, so (1, 0) maps to (0,
    // -1), a clockwise turn.
    float cs = _rotation == 0 ? 1 : float(std::cos(r));
    float sn = _rotation == 0 ? 0 : float(std::sin(r));
    AffineTransform t;
    t.a = cs * _scaleX;
    t.b = sn * _scaleX;
    t.c = -sn * _scaleY;
    t.d = cs * _scaleY;
    Vec2 pos = _position;
    // Cancels the anchor shift below. With position (10, 20), anchor (50, 25) and no scale or
    // rotation, pos is (60, 45) and the corner lands at (10, 20); turning and scaling still centre
    // on the anchor.
    if (_ignoreAnchorPointForPosition) pos += anchor;
    t.tx = pos.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pos.y - (t.b * anchor.x + t.d * anchor.y);
    _transform = t;
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().inverse();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent's matrix goes on the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // The anchor offset is in local units, so it is added before the transform, where scale and
    // rotation act on it too.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    // A 100 x 50 box turned by 90 degrees gives bounds 50 wide and 100 high.
    return getNodeToParentTransform().apply(Rect(0, 0, size.width, size.height));
}

// --- Drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Skips the whole subtree, not just this node.
    if (!_visible) return;
    AffineTransform world = parentTransform * getNodeToParentTransform();
    const std::vector<Node*>& children = getChildren();
    size_t i = 0;
    // Relies on children sorted by z-order: with -1, 0 and 2 this loop stops at 0, and the loop
    // after draw carries on from there.
    for (; i < children.size() && children[i]->_localZOrder < 0; ++i)
        children[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, world);
}

void Node::visit() {
    RenderTexture* target = RenderTexture::active();
    if (!target) return;
    // The parent's matrix is passed, since the other visit multiplies in this node's own; the
    // node's world matrix would apply it twice.
    AffineTransform parentWorld = _parent ? _parent->getNodeToWorldTransform() : AffineTransform();
    visit(target->drawList(), parentWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
