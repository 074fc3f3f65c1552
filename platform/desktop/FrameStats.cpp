/*
 * Groups frame times by screen number and sums them up in one text line per screen. Times are kept
 * unsorted as they come in, and the report sorts copies, so it can be called at any moment and
 * recording can go on after it.
 */
#include "platform/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The smallest time that at least `percent` % of the frames do not exceed.
double nearestRank(const std::vector<double>& sorted, double percent) {
    // Ranks count from 1: for three frames the median is ceil(1.5) = 2, the second smallest. The
    // list must not be empty.
    const size_t rank = static_cast<size_t>(std::ceil(percent / 100 * double(sorted.size())));
    return sorted[std::max<size_t>(rank, 1) - 1];
}
}  // namespace

void FrameStats::recordBuild(int screen, double milliseconds) {
    // A screen not seen before starts at 0, so its first time becomes the longest.
    double& longest = builds[screen];
    longest = std::max(longest, milliseconds);
}

std::vector<std::string> FrameStats::report() const {
    std::vector<std::string> lines;
    for (const auto& [screen, list] : times) {
        std::vector<double> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        char line[200];
        int length = std::snprintf(
            line, sizeof line, "frames scene=%d count=%zu median_ms=%.1f p99_ms=%.1f max_ms=%.1f",
            screen, sorted.size(), nearestRank(sorted, 50), nearestRank(sorted, 99), sorted.back());
        const auto build = builds.find(screen);
        // The build time is added only when the first part fitted whole, as its length is the
        // offset to write at.
        if (build != builds.end() && length > 0 && size_t(length) < sizeof line)
            std::snprintf(line + length, sizeof line - length, " build_ms=%.1f", build->second);
        lines.push_back(line);
    }
    return lines;
}
