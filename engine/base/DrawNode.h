#pragma once

#include <vector>

#include "engine/base/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

// Solid shapes in local coordinates, kept until `clear`. Colours are multiplied by the node's
// displayed colour and opacity.
class DrawNode : public Node {
  public:
    static DrawNode* create();

    // `origin` and `destination` are opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // An outline one point wide.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A convex polygon.
    void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void clear();

    void draw(Renderer& renderer, const AffineTransform& transform) override;

  protected:
    DrawNode() = default;

  private:
    std::vector<Vertex> _vertices;  // triangles, three per shape piece
    std::vector<Vertex> _scratch;
    std::vector<uint16_t> _indices;
};

}  // namespace engine
