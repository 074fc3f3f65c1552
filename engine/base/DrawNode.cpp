/*
 * Collects coloured triangles in the node's own coordinates and hands them to the renderer in
 * world space. The shapes here all end in drawTriangle(), which appends three vertices at a time,
 * and they pile up until clear(). draw() works on a transformed and tinted copy, so the stored
 * shapes can be drawn again after the node moves or fades.
 */
#include "engine/base/DrawNode.h"

#include <cmath>

namespace engine {

DrawNode* DrawNode::create() {
    return makeAutoreleased(new DrawNode(), [](DrawNode*) { return true; });
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    Color4B c(color);
    _vertices.push_back({p1, {}, c});
    _vertices.push_back({p2, {}, c});
    _vertices.push_back({p3, {}, c});
}

// Builds a fan around points[0], which fills convex outlines correctly. Four points give triangles
// 0-1-2 and 0-2-3; fewer than three draw nothing.
void DrawNode::drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color) {
    for (unsigned i = 2; i < count; ++i)
        drawTriangle(points[0], points[i - 1], points[i], color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 p[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(p, 4, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Vec2 p[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    // The modulo joins the last corner to the first. Each edge is one unit wide and centred on the
    // outline, so it reaches half a unit outside.
    for (int i = 0; i < 4; ++i)
        drawSegment(p[i], p[(i + 1) % 4], 0.5f, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, unsigned segments,
                               const Color4F& color) {
    // Fewer than three segments would enclose no area.
    if (segments < 3) segments = 3;
    Vec2 previous(centre.x + radius, centre.y);
    for (unsigned i = 1; i <= segments; ++i) {
        double a = 2 * M_PI * i / segments;
        Vec2 next(centre.x + radius * float(std::cos(a)), centre.y + radius * float(std::sin(a)));
        drawTriangle(centre, previous, next, color);
        previous = next;
    }
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    drawSolidCircle(centre, radius, 24, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Vec2 d = to - from;
    float length = d.length();
    // A segment without length has no direction, and the division below would be by zero.
    if (length == 0) return;
    // Perpendicular to the segment and radius long, so radius is half the width. From (0, 0) to
    // (10, 0) with 0.5, n is (0, 0.5) and the quad spans y from -0.5 to 0.5.
    Vec2 n(-d.y / length * radius, d.x / length * radius);
    Vec2 p[4] = {from + n, from - n, to - n, to + n};
    drawSolidPoly(p, 4, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    drawSegment(from, to, 0.5f, color);
}

void DrawNode::clear() {
    _vertices.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform) {
    if (_vertices.empty()) return;
    // Channels are multiplied and divided by 255, rounding down: 200 under a tint of 128 gives
    // 100, and 255 changes nothing.
    Color3B tint = getDisplayedColor();
    unsigned opacity = getDisplayedOpacity();
    _scratch.resize(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        const Vertex& v = _vertices[i];
        _scratch[i] = {
            transform.apply(v.position),
            {},
            Color4B(uint8_t(v.color.r * tint.r / 255), uint8_t(v.color.g * tint.g / 255),
                    uint8_t(v.color.b * tint.b / 255), uint8_t(v.color.a * opacity / 255))};
    }
    // Indices are 16-bit: hand the triangles over in runs that fit.
    const size_t kRun = 65535 - 65535 % 3;
    // Runs are a multiple of three so no triangle is split. 100002 vertices go out as 65535 and
    // 34467.
    for (size_t start = 0; start < _scratch.size(); start += kRun) {
        size_t count = std::min(kRun, _scratch.size() - start);
        _indices.resize(count);
        for (size_t i = 0; i < count; ++i)
            _indices[i] = uint16_t(i);
        // Indices restart at 0 because the vertex pointer moves to the run's start. The next run
        // overwrites _indices, so the call must be done with them when it returns.
        renderer.drawTriangles(nullptr, &_scratch[start], count, _indices.data(), count);
    }
}

}  // namespace engine
