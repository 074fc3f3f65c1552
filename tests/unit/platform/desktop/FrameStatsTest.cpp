// The runner's frame figures per screen.

#include <gtest/gtest.h>

#include "platform/desktop/FrameStats.h"

namespace {

// Feeds frame and build times to a recorder and checks its text report, which lists the scenes by
// number, not in the order they were recorded, and is empty when nothing was recorded.
TEST(FrameStatsTest, ReportsEachScreenWithNearestRankPercentiles) {
    FrameStats stats;
    for (int i = 1; i <= 200; ++i)
        stats.record(1, i);  // 1 .. 200 ms
    stats.record(0, 57);
    stats.record(0, 3);
    stats.record(4, 8.5);
    stats.recordBuild(4, 31.4);
    stats.recordBuild(4, 12);
    stats.recordBuild(7, 5);  // never shown: no line
    // Nearest rank picks a recorded value and never averages: of 200 values the 99th percentile is
    // the 198th, and of 3 and 57 the median is the 1st, 3. Scene 4 reports its longer build, 31.4.
    EXPECT_EQ(stats.report(),
              (std::vector<std::string>{
                  "frames scene=0 count=2 median_ms=3.0 p99_ms=57.0 max_ms=57.0",
                  "frames scene=1 count=200 median_ms=100.0 p99_ms=198.0 max_ms=200.0",
                  "frames scene=4 count=1 median_ms=8.5 p99_ms=8.5 max_ms=8.5 build_ms=31.4"}));
    EXPECT_TRUE(FrameStats().report().empty());
}

}  // namespace
