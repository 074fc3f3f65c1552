/*
 * Checks the shapes a progress bar draws, in a unit square with y pointing up, without rendering
 * anything. Radial fans are built through fanOf and then judged by the area they cover and the box
 * they stay in, so the tests do not depend on how many points a fan has. Bars are compared with a
 * table of expected rectangles.
 */
#include "engine/ui/detail/ProgressGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::progress::UnitPoint;

// Area drawn by the fan: the sum of its triangles, so that overlapping ones count twice.
float area(const std::vector<UnitPoint>& fan) {
    // fan[0] is the hub; each neighbouring pair after it closes a triangle, worth half the cross
    // product of its two sides. Fewer than three points give 0.
    float sum = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const UnitPoint& c = fan[0];
        const UnitPoint& a = fan[i];
        const UnitPoint& b = fan[i + 1];
        sum += std::fabs((a.x - c.x) * (b.y - c.y) - (b.x - c.x) * (a.y - c.y)) / 2;
    }
    return sum;
}

std::vector<UnitPoint> fanOf(float percent, UnitPoint centre, bool reverse) {
    std::vector<UnitPoint> fan{{9, 9}};  // stale content must go
    engine::progress::radialFan(percent, centre, reverse, fan);
    return fan;
}

// An empty fan passes, so callers check the area as well. The 1e-5 slack absorbs float rounding on
// the edges.
bool inside(const std::vector<UnitPoint>& fan, float x0, float y0, float x1, float y1) {
    for (const UnitPoint& p : fan) {
        if (p.x < x0 - 1e-5f || p.x > x1 + 1e-5f || p.y < y0 - 1e-5f || p.y > y1 + 1e-5f)
            return false;
    }
    return true;
}

TEST(ProgressGeometry, RadialSweepsClockwiseFromTheTop) {
    const UnitPoint centre{0.5f, 0.5f};
    const auto quarter = fanOf(25, centre, false);
    EXPECT_NEAR(area(quarter), 0.25f, 1e-4f);
    EXPECT_TRUE(inside(quarter, 0.5f, 0.5f, 1, 1)) << "25 % is the upper right quarter";

    const auto reversed = fanOf(25, centre, true);
    EXPECT_NEAR(area(reversed), 0.25f, 1e-4f);
    EXPECT_TRUE(inside(reversed, 0, 0.5f, 0.5f, 1)) << "reversed 25 % is the upper left";

    const auto half = fanOf(50, centre, false);
    EXPECT_NEAR(area(half), 0.5f, 1e-4f);
    EXPECT_TRUE(inside(half, 0.5f, 0, 1, 1));

    // One eighth ends exactly on the top right corner.
    EXPECT_NEAR(area(fanOf(12.5f, centre, false)), 0.125f, 1e-4f);
    EXPECT_NEAR(area(fanOf(100, centre, false)), 1.0f, 1e-4f);
    // 250 % must be held at one full turn: turns drawn over each other would push the summed area
    // above 1.
    EXPECT_NEAR(area(fanOf(250, centre, false)), 1.0f, 1e-4f);
    // A centre on the edge (a ring filling from a corner) sweeps a quarter turn inside.
    EXPECT_NEAR(area(fanOf(20, {0, 0}, false)), 1 - 0.5f / std::tan(0.2f * 6.2831853f), 1e-4f);
    // 60 % is 216 degrees, but from the corner the first 90 already cover the square, so the area
    // stays at 1.
    EXPECT_NEAR(area(fanOf(60, {0, 0}, false)), 1.0f, 1e-4f);
    EXPECT_NEAR(area(fanOf(100, {0, 0}, false)), 1.0f, 1e-4f);
    EXPECT_TRUE(fanOf(0, centre, false).empty());
    EXPECT_TRUE(fanOf(-5, centre, false).empty());
    EXPECT_TRUE(fanOf(std::nanf(""), centre, false).empty());
    for (const UnitPoint& p : fanOf(25, {std::nanf(""), 0.5f}, false))
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y)) << "a broken midpoint is not drawn as NaN";
}

TEST(ProgressGeometry, BarGrowsFromItsMidpointAlongTheRateAxes) {
    const struct {
        float percent;
        UnitPoint midpoint, rate;
        float x0, y0, x1, y1;
    } cases[] = {
        {30, {0, 0}, {1, 0}, 0, 0, 0.3f, 1},  // from the left, full height
        {30, {1, 0}, {1, 0}, 0.7f, 0, 1, 1},  // from the right
        {50, {0.5f, 0.5f}, {1, 1}, 0.25f, 0.25f, 0.75f, 0.75f},
        {40, {0, 0}, {0, 1}, 0, 0, 1, 0.4f},  // upwards
        {0, {0, 0}, {1, 0}, 0, 0, 0, 1},
        {150, {0, 0}, {1, 0}, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        // A rate of 1 scales that side with the percentage, 0 keeps it full. With midpoint 0.5 at
        // 50 % each half shrinks to 0.25, giving 0.25 to 0.75; with midpoint 1 at 30 % the bar
        // starts at 1 - 0.3 = 0.7.
        const auto r = engine::progress::barRect(c.percent, c.midpoint, c.rate);
        EXPECT_NEAR(r.min.x, c.x0, 1e-5f) << c.percent;
        EXPECT_NEAR(r.min.y, c.y0, 1e-5f) << c.percent;
        EXPECT_NEAR(r.max.x, c.x1, 1e-5f) << c.percent;
        EXPECT_NEAR(r.max.y, c.y1, 1e-5f) << c.percent;
    }
}

}  // namespace
