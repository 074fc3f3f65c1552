/*
 * Brackets the normal visit of a node between a clip push and its matching pop.
 */
#include "engine/base/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() {
    return create(Rect::ZERO);
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* node = new ClippingRectangleNode();
    node->_region = clippingRegion;
    node->autorelease();
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (!_enabled) {
        Node::visit(renderer, parentTransform);
        return;
    }
    // The region is in this node's coordinates, so it needs the full world transform, while
    // Node::visit() still takes the parent's.
    AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.pushClip(world.apply(_region));
    Node::visit(renderer, parentTransform);
    renderer.popClip();
}

}  // namespace engine
