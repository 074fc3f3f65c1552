#include "engine/render/detail/UprightQuad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Far below what shows: a thousandth of a pixel, a hundredth of a texel.
constexpr float kPixelTolerance = 1e-3f;
constexpr float kTexelTolerance = 1e-2f;

bool near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texel edge `uv` * `size` when it is a whole texel.
bool wholeTexel(float uv, int size, int& out) {
    const float texel = uv * float(size);
    out = int(std::lround(texel));
    return near(texel, float(out), kTexelTolerance);
}

}  // namespace

QuadShape classifyQuad(const SDL_Vertex c[4], int textureWidth, int textureHeight,
                       bool snapToPixels, UprightQuad& out) {
    for (int i = 1; i < 4; ++i)
        if (!sameColor(c[i].color, c[0].color)) return QuadShape::Other;
    const bool textured = textureWidth > 0 && textureHeight > 0;
    const float tw = float(textureWidth), th = float(textureHeight);
    const SDL_FPoint &p0 = c[0].position, &p1 = c[1].position, &p2 = c[2].position,
                     &p3 = c[3].position;
    const SDL_FPoint &t0 = c[0].tex_coord, &t1 = c[1].tex_coord, &t2 = c[2].tex_coord,
                     &t3 = c[3].tex_coord;
    // A parallelogram on the target and in the texture, or one copy cannot show it.
    if (!near(p2.x, p1.x + p3.x - p0.x, kPixelTolerance) ||
        !near(p2.y, p1.y + p3.y - p0.y, kPixelTolerance))
        return QuadShape::Other;
    if (textured && (!near((t2.x - t1.x - t3.x + t0.x) * tw, 0, kTexelTolerance) ||
                     !near((t2.y - t1.y - t3.y + t0.y) * th, 0, kTexelTolerance)))
        return QuadShape::Other;

    // Corner 0's neighbour along the target's x axis, and the one along its y axis.
    int across, down;
    if (near(p1.y, p0.y, kPixelTolerance) && near(p3.x, p0.x, kPixelTolerance)) {
        across = 1;
        down = 3;
    } else if (near(p1.x, p0.x, kPixelTolerance) && near(p3.y, p0.y, kPixelTolerance)) {
        across = 3;
        down = 1;
    } else {
        return QuadShape::Other;
    }
    const SDL_FPoint &ta = c[across].tex_coord, &td = c[down].tex_coord;
    // Texture x must follow target x alone, texture y target y alone (no quarter turn).
    if (textured && (!near((ta.y - t0.y) * th, 0, kTexelTolerance) ||
                     !near((td.x - t0.x) * tw, 0, kTexelTolerance)))
        return QuadShape::Other;

    float x0 = p0.x, x1 = c[across].position.x, u0 = t0.x, u1 = ta.x;
    float y0 = p0.y, y1 = c[down].position.y, v0 = t0.y, v1 = td.y;
    if (x1 < x0) {
        std::swap(x0, x1);
        std::swap(u0, u1);
    }
    if (y1 < y0) {
        std::swap(y0, y1);
        std::swap(v0, v1);
    }
    if (snapToPixels) {
        x0 = std::round(x0);
        x1 = std::round(x1);
        y0 = std::round(y0);
        y1 = std::round(y1);
    }
    if (!(x1 > x0 && y1 > y0)) return QuadShape::Invisible;

    out.source = SDL_Rect{0, 0, 0, 0};
    out.flip = SDL_FLIP_NONE;
    if (textured) {
        int left, right, top, bottom;
        if (!wholeTexel(std::min(u0, u1), textureWidth, left) ||
            !wholeTexel(std::max(u0, u1), textureWidth, right) ||
            !wholeTexel(std::min(v0, v1), textureHeight, top) ||
            !wholeTexel(std::max(v0, v1), textureHeight, bottom) || right <= left || bottom <= top)
            return QuadShape::Other;
        out.source = SDL_Rect{left, top, right - left, bottom - top};
        out.flip = SDL_RendererFlip((u1 < u0 ? SDL_FLIP_HORIZONTAL : 0) |
                                    (v1 < v0 ? SDL_FLIP_VERTICAL : 0));
    }
    out.target = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    out.color = c[0].color;
    return QuadShape::Upright;
}

}  // namespace engine
