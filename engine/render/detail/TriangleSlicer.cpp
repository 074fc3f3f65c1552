#include "engine/render/detail/TriangleSlicer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum Axis { kX, kY };

// Past the target on either axis: no grid lines at all.
constexpr float kNoGrid = 1e9f;
// The rasteriser's product (four times twice the area in pixels, times a texel coordinate)
// stays below this, half the int range, leaving room for corners moved by rounding.
constexpr double kProductLimit = double(1 << 30);

float along(const SDL_Vertex& v, Axis axis) {
    return axis == kX ? v.position.x : v.position.y;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

Uint8 lerp(Uint8 a, Uint8 b, float t) {
    return Uint8(std::lround(std::clamp(lerp(float(a), float(b), t), 0.f, 255.f)));
}

// Where edge p-q meets the line; the same bits whichever way round the edge is walked, so
// that two triangles sharing the edge get the same point.
SDL_Vertex crossing(const SDL_Vertex& p, const SDL_Vertex& q, Axis axis, float line) {
    const bool swap = q.position.x < p.position.x ||
                      (q.position.x == p.position.x && q.position.y < p.position.y);
    const SDL_Vertex& a = swap ? q : p;
    const SDL_Vertex& b = swap ? p : q;
    const float t = (line - along(a, axis)) / (along(b, axis) - along(a, axis));
    SDL_Vertex v;
    v.position.x = axis == kX ? line : lerp(a.position.x, b.position.x, t);
    v.position.y = axis == kY ? line : lerp(a.position.y, b.position.y, t);
    v.tex_coord.x = lerp(a.tex_coord.x, b.tex_coord.x, t);
    v.tex_coord.y = lerp(a.tex_coord.y, b.tex_coord.y, t);
    v.color = SDL_Color{lerp(a.color.r, b.color.r, t), lerp(a.color.g, b.color.g, t),
                        lerp(a.color.b, b.color.b, t), lerp(a.color.a, b.color.a, t)};
    return v;
}

// Equal as the software renderer compares corners of consecutive triangles.
bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

void add(TriangleSlicer::Polygon& polygon, const SDL_Vertex& v) {
    if (polygon.count < TriangleSlicer::Polygon::kCapacity) polygon.corners[polygon.count++] = v;
}

// A convex polygon cut by the line into the parts at or below it and at or above it.
void split(const TriangleSlicer::Polygon& in, Axis axis, float line, TriangleSlicer::Polygon& below,
           TriangleSlicer::Polygon& above) {
    below.count = above.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const SDL_Vertex& p = in.corners[i];
        const SDL_Vertex& q = in.corners[(i + 1) % in.count];
        const float cp = along(p, axis), cq = along(q, axis);
        if (cp <= line) add(below, p);
        if (cp >= line) add(above, p);
        if ((cp < line && cq > line) || (cp > line && cq < line)) {
            const SDL_Vertex x = crossing(p, q, axis, line);
            add(below, x);
            add(above, x);
        }
    }
}

void extent(const TriangleSlicer::Polygon& polygon, Axis axis, float& lo, float& hi) {
    lo = hi = along(polygon.corners[0], axis);
    for (int i = 1; i < polygon.count; ++i) {
        lo = std::min(lo, along(polygon.corners[i], axis));
        hi = std::max(hi, along(polygon.corners[i], axis));
    }
}

// The first cutting line above `from`: the target's near edge, a grid line, its far edge.
float nextLine(float from, float size, float cell) {
    if (from < 0) return 0;
    if (from >= size) return INFINITY;
    return std::min((std::floor(from / cell) + 1) * cell, size);
}

// Calls `piece(part)` for each part of `polygon` between consecutive lines on `axis` that
// lies within 0..size.
template <class Piece>
void slice(const TriangleSlicer::Polygon& polygon, Axis axis, float size, float cell,
           Piece&& piece) {
    float lo, hi;
    extent(polygon, axis, lo, hi);
    TriangleSlicer::Polygon rest = polygon, below, above;
    float from = lo;
    for (float line = nextLine(from, size, cell); line < hi; line = nextLine(from, size, cell)) {
        split(rest, axis, line, below, above);
        if (from >= 0 && line <= size) piece(below);
        rest = above;
        from = line;
    }
    if (from >= 0 && hi <= size) piece(rest);
}

}  // namespace

TriangleSlicer::TriangleSlicer(float targetWidth, float targetHeight, int textureWidth,
                               int textureHeight, bool snapToPixels)
    : _width(targetWidth),
      _height(targetHeight),
      _cell(kNoGrid),
      _textured(textureWidth > 0 && textureHeight > 0),
      _snap(snapToPixels) {
    if (!_textured) return;
    // A piece inside a cell has at most half its area; the largest texel coordinate is the
    // texture's size.
    const double texels = double(std::max(textureWidth, textureHeight));
    float cell = 1024;
    while (cell > 1 && 4.0 * cell * cell * texels > kProductLimit)
        cell /= 2;
    _cell = cell;
}

void TriangleSlicer::append(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                            std::vector<SDL_Vertex>& out) const {
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) ||
        !std::isfinite(maxY))
        return;
    if (maxX <= 0 || maxY <= 0 || minX >= _width || minY >= _height) return;
    if (nextLine(minX, _width, _cell) >= maxX && nextLine(minY, _height, _cell) >= maxY) {
        emit(a, b, c, out);  // inside the target and within one cell: as it is
        return;
    }
    Polygon triangle;
    triangle.corners[0] = a;
    triangle.corners[1] = b;
    triangle.corners[2] = c;
    triangle.count = 3;
    sliceColumns(triangle, out);
}

void TriangleSlicer::sliceColumns(const Polygon& piece, std::vector<SDL_Vertex>& out) const {
    slice(piece, kX, _width, _cell, [&](const Polygon& column) { sliceRows(column, out); });
}

void TriangleSlicer::sliceRows(const Polygon& column, std::vector<SDL_Vertex>& out) const {
    if (column.count < 3) return;
    slice(column, kY, _height, _cell, [&](const Polygon& cell) { emit(cell, out); });
}

void TriangleSlicer::emit(const Polygon& piece, std::vector<SDL_Vertex>& out) const {
    for (int i = 1; i + 1 < piece.count; ++i)
        emit(piece.corners[0], piece.corners[i], piece.corners[i + 1], out);
}

void TriangleSlicer::emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                          std::vector<SDL_Vertex>& out) const {
    const SDL_Vertex corners[3] = {prepared(a), prepared(b), prepared(c)};
    for (const SDL_Vertex& v : corners)
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return;
    if (out.size() >= 3) {
        const SDL_Vertex* last = out.data() + out.size() - 3;
        int shared = 0;
        for (const SDL_Vertex& v : corners)
            shared += sameVertex(v, last[0]) || sameVertex(v, last[1]) || sameVertex(v, last[2]);
        if (shared >= 2) out.insert(out.end(), 3, corners[0]);
    }
    out.insert(out.end(), corners, corners + 3);
}

SDL_Vertex TriangleSlicer::prepared(const SDL_Vertex& v) const {
    SDL_Vertex copy = v;
    if (_snap) {
        copy.position.x = std::round(copy.position.x);
        copy.position.y = std::round(copy.position.y);
    }
    // SDL refuses a whole draw call when one coordinate strays outside 0..1.
    copy.tex_coord.x = _textured ? std::clamp(copy.tex_coord.x, 0.f, 1.f) : 0.f;
    copy.tex_coord.y = _textured ? std::clamp(copy.tex_coord.y, 0.f, 1.f) : 0.f;
    return copy;
}

}  // namespace engine
