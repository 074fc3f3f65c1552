/*
 * Defines the shared geometry and colour constants and the arithmetic too long for the header.
 * Rectangle tests and combinations work on minimum and maximum edges, so they assume sizes that
 * are not negative. Transforms build on one another: rotation, scale and translation give simple
 * matrices, the product chains them, and the inverse leads back.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

namespace engine {

// These constants are initialised at compile time through constexpr constructors, so static
// initialisers in other files can already use them.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
const Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
const Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};

const Color3B Color3B::WHITE{255, 255, 255}, Color3B::BLACK{0, 0, 0}, Color3B::RED{255, 0, 0},
    Color3B::GREEN{0, 255, 0}, Color3B::BLUE{0, 0, 255}, Color3B::YELLOW{255, 255, 0},
    Color3B::ORANGE{255, 127, 0}, Color3B::MAGENTA{255, 0, 255}, Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255}, Color4B::BLACK{0, 0, 0, 255},
    Color4B::RED{255, 0, 0, 255}, Color4B::GREEN{0, 255, 0, 255}, Color4B::BLUE{0, 0, 255, 255},
    Color4B::YELLOW{255, 255, 0, 255}, Color4B::ORANGE{255, 127, 0, 255},
    Color4B::MAGENTA{255, 0, 255, 255}, Color4B::GRAY{166, 166, 166, 255};
// Not exact conversions of the byte colours: ORANGE's green of 0.5 would round to 128, while
// Color4B::ORANGE has 127.
const Color4F Color4F::WHITE{1, 1, 1, 1}, Color4F::BLACK{0, 0, 0, 1}, Color4F::RED{1, 0, 0, 1},
    Color4F::GREEN{0, 1, 0, 1}, Color4F::BLUE{0, 0, 1, 1}, Color4F::YELLOW{1, 1, 0, 1},
    Color4F::ORANGE{1, 0.5f, 0, 1}, Color4F::MAGENTA{1, 0, 1, 1},
    Color4F::GRAY{0.65f, 0.65f, 0.65f, 1};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

// The tolerance applies to each axis on its own, so the accepted area is a square, not a circle.
bool Vec2::fuzzyEquals(const Vec2& o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

Rect Rect::intersection(const Rect& o) const {
    float x0 = std::max(getMinX(), o.getMinX()), y0 = std::max(getMinY(), o.getMinY());
    float x1 = std::min(getMaxX(), o.getMaxX()), y1 = std::min(getMaxY(), o.getMaxY());
    // Rectangles that merely touch also end here: x from 0 to 10 and from 10 to 15 gives zero
    // size, although intersectsRect is true for them.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// An empty rectangle still counts through its origin: ZERO joined with (10, 10, 5, 5) gives (0, 0,
// 15, 15).
Rect Rect::unionWithRect(const Rect& o) const {
    float x0 = std::min(getMinX(), o.getMinX()), y0 = std::min(getMinY(), o.getMinY());
    float x1 = std::max(getMaxX(), o.getMaxX()), y1 = std::max(getMaxY(), o.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

static uint8_t toByte(float v) {
    // Clamping comes first, as a value outside 0 to 255 would wrap in the cast. Halves round up:
    // 0.5 gives 127.5, then 128.
    return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255));
}

Color4B::Color4B(const Color4F& c)
    : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
Color4F::Color4F(const Color4B& c)
    : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
Color4F::Color4F(const Color3B& c, float a_)
    : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}

AffineTransform AffineTransform::operator*(const AffineTransform& n) const {
    AffineTransform t;
    t.a = a * n.a + c * n.b;
    t.b = b * n.a + d * n.b;
    t.c = a * n.c + c * n.d;
    t.d = b * n.c + d * n.d;
    t.tx = a * n.tx + c * n.ty + tx;
    t.ty = b * n.tx + d * n.ty + ty;
    return t;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A flattening transform such as scale(0, 1) has no inverse and yields the identity instead of
    // dividing by zero.
    if (det == 0) return IDENTITY;
    AffineTransform t;
    t.a = d / det;
    t.b = -b / det;
    t.c = -c / det;
    t.d = a / det;
    // The inverse shift is (-tx, -ty) sent through the inverted linear part.
    t.tx = (c * ty - d * tx) / det;
    t.ty = (b * tx - a * ty) / det;
    return t;
}

Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    // The bounds start at a real corner, not at zero, so a box far from the origin is not
    // stretched to reach it.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}
AffineTransform AffineTransform::scale(float sx, float sy) {
    return {sx, 0, 0, sy, 0, 0};
}

AffineTransform AffineTransform::rotation(float degrees) {
    // Negated because the usual matrix turns counterclockwise when y grows upwards. With 90
    // degrees, cs is about 0 and sn is -1, so (0, 1) goes to (1, 0): up turns to the right.
    double r = -degrees * M_PI / 180.0;
    float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
