#include "engine/ui/detail/NineSlice.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NineSlice, CapsKeepTheirSizeAndOnlyTheMiddleStretches) {
    const struct {
        float picture, capStart, capLength, drawn;
        std::array<float, 4> source, target;
    } cases[] = {
        {30, 10, 10, 300, {0, 10, 20, 30}, {0, 10, 290, 300}},
        {30, 5, 20, 100, {0, 5, 25, 30}, {0, 5, 95, 100}},
        // No cap given, or one outside the picture: the middle third stretches.
        {60, 0, 0, 90, {0, 20, 40, 60}, {0, 20, 70, 90}},
        {60, 50, 30, 90, {0, 20, 40, 60}, {0, 20, 70, 90}},
        {205, 0, 0, 205, {0, 68, 137, 205}, {0, 68, 137, 205}},
        // Smaller than both caps: they shrink in proportion and the middle vanishes.
        {30, 10, 10, 10, {0, 10, 20, 30}, {0, 5, 5, 10}},
        {30, 10, 10, -4, {0, 10, 20, 30}, {0, 0, 0, 0}},
        {30, 10, 10, std::nanf(""), {0, 10, 20, 30}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto axis = engine::nineslice::splitAxis(c.picture, c.capStart, c.capLength, c.drawn);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(axis.source[i], c.source[i]) << c.drawn << " band " << i;
            EXPECT_FLOAT_EQ(axis.target[i], c.target[i]) << c.drawn << " band " << i;
        }
    }
}

}  // namespace
