#pragma once

#include <vector>

namespace engine {
namespace progress {

// A point in the unit square of the picture: (0, 0) bottom left, (1, 1) top right.
struct UnitPoint {
    float x = 0, y = 0;
};

struct UnitRect {
    UnitPoint min, max;
};

// The uncovered-to-covered sweep of a radial timer as a triangle fan: the centre first, then
// the boundary points in sweep order. Sweeps clockwise from straight above the centre (counter-
// clockwise when `reverse`). Empty at 0 %; the whole square at 100 %. Fills `fan`, whose
// storage is reused.
void radialFan(float percent, UnitPoint centre, bool reverse, std::vector<UnitPoint>& fan);

// The shown part of a bar timer. `midpoint` is where the bar grows from, `rate` how much each
// axis follows the percentage (1: grows with it, 0: always whole).
UnitRect barRect(float percent, UnitPoint midpoint, UnitPoint rate);

}  // namespace progress
}  // namespace engine
