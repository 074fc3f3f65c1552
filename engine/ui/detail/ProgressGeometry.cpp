#include "engine/ui/detail/ProgressGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace progress {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Not-a-number counts as 0.
float clampUnit(float v) {
    return v > 0 ? std::min(v, 1.0f) : 0.0f;
}

// Clockwise angle from straight up, in [0, 2π).
float sweepAngle(UnitPoint centre, UnitPoint p) {
    float a = std::atan2(p.x - centre.x, p.y - centre.y);
    if (a < 0) a += kTwoPi;
    return a;
}

// Where the ray from `centre` at clockwise angle `a` leaves the unit square.
UnitPoint boundaryAt(UnitPoint centre, float a) {
    const float dx = std::sin(a), dy = std::cos(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
    return {clampUnit(centre.x + dx * t), clampUnit(centre.y + dy * t)};
}

}  // namespace

void radialFan(float percent, UnitPoint centre, bool reverse, std::vector<UnitPoint>& fan) {
    fan.clear();
    const float fraction = clampUnit(percent / 100.0f);
    if (!(fraction > 0)) return;
    if (fraction >= 1) {
        // Whole: the square itself, whatever the centre (a centre on an edge would otherwise
        // close the fan over part of the square twice).
        fan = {{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
        return;
    }
    // The counter-clockwise sweep is the clockwise one in a mirrored square.
    UnitPoint c{clampUnit(centre.x), clampUnit(centre.y)};
    if (reverse) c.x = 1 - c.x;
    const float end = fraction * kTwoPi;

    fan.push_back(c);
    fan.push_back({c.x, 1});
    const UnitPoint corners[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (const UnitPoint& corner : corners) {
        const float a = sweepAngle(c, corner);
        if (a > 0 && a < end) fan.push_back(corner);
    }
    fan.push_back(boundaryAt(c, end));
    if (reverse) {
        for (UnitPoint& p : fan)
            p.x = 1 - p.x;
    }
}

UnitRect barRect(float percent, UnitPoint midpoint, UnitPoint rate) {
    const float p = clampUnit(percent / 100.0f);
    const UnitPoint mid{clampUnit(midpoint.x), clampUnit(midpoint.y)};
    const UnitPoint r{clampUnit(rate.x), clampUnit(rate.y)};
    const UnitPoint shown{r.x * p + (1 - r.x), r.y * p + (1 - r.y)};
    const UnitPoint min{mid.x * (1 - shown.x), mid.y * (1 - shown.y)};
    return {min, {min.x + shown.x, min.y + shown.y}};
}

}  // namespace progress
}  // namespace engine
