/*
 * Provides the small value types for points, sizes, rectangles, colours and 2D transforms. They
 * own no resources and copy freely. Rect is built from a Vec2 and a Size, and AffineTransform maps
 * both points and rectangles. Short operations are inline, while longer ones and the named
 * constants are defined in the source file. Comparisons are exact, with Vec2::fuzzyEquals as the
 * tolerant alternative for points.
 */
#pragma once

#include <cstdint>

namespace engine {

// Design-space geometry: y grows upwards, angles are in degrees, clockwise positive.

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by zero is not checked and gives infinities or NaN under the usual floating-point
    // rules.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { return *this = *this + o; }
    Vec2& operator-=(const Vec2& o) { return *this = *this - o; }
    // Exact comparison: results of different calculations may differ in the last bits, and a NaN
    // never equals itself.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    float distance(const Vec2& o) const { return (*this - o).length(); }
    bool fuzzyEquals(const Vec2& o, float tolerance) const;

    // Only declared here, because Vec2 is still incomplete inside its own body and a constexpr
    // member of that type could not be initialised. The anchors are fractions of a box, and as y
    // grows upwards, the top is 1.
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    // The same exact comparison as the operator, under a method name.
    bool equals(const Size& o) const { return *this == o; }

    static const Size ZERO;
};

// The origin is the corner with the smallest x and y, so the lower left one. Sizes are not
// normalised: a width of -4 at x = 10 puts the maximum at 6, below the minimum, and containsPoint
// then rejects every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool equals(const Rect& o) const { return *this == o; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    // Shared edges and corners count as intersecting, even where the overlap has no area.
    bool intersectsRect(const Rect& o) const;
    // The overlap, or a zero-size rectangle when they do not overlap.
    Rect intersection(const Rect& o) const;
    // The smallest rectangle around both, including any gap between them.
    Rect unionWithRect(const Rect& o) const;

    static const Rect ZERO;
};

// Defaults to white.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};

struct Color4F;

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Adds an alpha to an opaque colour, keeping the channel bytes unchanged.
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    // Explicit because it loses precision: channels are clamped to 0 to 1 and rounded to bytes.
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};

// Channels run from 0 to 1 for the byte range, but are not clamped here; values outside it last
// until a conversion to Color4B.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4F(const Color4B& c);
    // Color3B carries no alpha, so it is given here already as a float, opaque by default.
    explicit Color4F(const Color3B& c, float a_ = 1);

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    // The defaults form the identity. Brace initialisers such as those in translation and rotation
    // rely on this member order, so reordering the fields would silently change their meaning.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `inner`: (this * inner)(p) == this(inner(p)).
    AffineTransform operator*(const AffineTransform& inner) const;
    // Undoes this transform, for example to take a point back into the space it came from. Returns
    // the identity when the determinant is zero.
    AffineTransform inverse() const;
    // The axis-aligned bounds of `r` once transformed.
    Rect apply(const Rect& r) const;

    static AffineTransform translation(float x, float y);
    // Scales about the origin; a negative factor mirrors that axis.
    static AffineTransform scale(float sx, float sy);
    // Clockwise, in degrees.
    static AffineTransform rotation(float degrees);
    static const AffineTransform IDENTITY;
};

}  // namespace engine
