/*
 * Turns a node tree into text by a recursive walk that appends to one string. `visit` settles the
 * order and leaves out hidden subtrees, `line` formats one node, and the small helpers keep each
 * field readable when it is empty or holds special characters.
 */
#include "platform/desktop/SceneDump.h"

#include <cstdio>

#include "engine/base/Node.h"
#include "engine/render/Label.h"
#include "platform/desktop/NodeQueries.h"

namespace {

std::string orDash(const std::string& text) {
    return text.empty() ? "-" : text;
}

// A quote or backslash gets a backslash and is then appended itself; a line break is replaced
// whole, since a real one would split the node's record over two lines.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string line(const engine::Node* node) {
    std::string out = "name=" + orDash(node->getName()) + " pic=" + orDash(pictureName(node));
    if (auto* label = dynamic_cast<const engine::Label*>(node))
        out += " text=" + quoted(label->getString());
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own coordinates and then converted, so the transforms of
    // its ancestors count too.
    const engine::Vec2 centre =
        node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    char place[96];
    std::snprintf(place, sizeof place, " x=%.0f y=%.0f opacity=%d", centre.x, centre.y,
                  int(node->getDisplayedOpacity()));
    out += place;
    if (const auto enabled = enabledState(node)) out += *enabled ? " enabled=1" : " enabled=0";
    return out + "\n";
}

// Scaled to nothing (as a popup before its entrance): neither it nor its children can be seen.
bool flattened(const engine::Node* node) {
    // The determinant is zero when an axis has collapsed: scale (0, 1) gives 0 * 1 - 0 * 0 = 0.
    // The comparison is exact, so a tiny but non-zero scale is still listed.
    const engine::AffineTransform t = node->getNodeToWorldTransform();
    return t.a * t.d - t.b * t.c == 0;
}

// Children behind (negative z) first, then the node, then those in front: drawing order.
void visit(const engine::Node* node, std::string& out) {
    if (!node->isVisible() || flattened(node)) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Both loops share `i`, which relies on children being ordered by z: -1, 0, 2 comes out as -1,
    // the node, 0, 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        visit(children[i], out);
    out += line(node);
    for (; i < children.size(); ++i)
        visit(children[i], out);
}

}  // namespace

std::string dumpScene(engine::Node* root) {
    std::string out;
    if (root) visit(root, out);
    return out;
}
