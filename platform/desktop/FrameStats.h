#pragma once

#include <map>
#include <string>
#include <vector>

// Frame times per screen number, reported by the runner at exit.
class FrameStats {
  public:
    void record(int screen, double milliseconds) { times[screen].push_back(milliseconds); }
    // A frame (already recorded for the screen it began on) in which `screen` was created.
    void recordBuild(int screen, double milliseconds);
    // One line per screen shown, in screen-number order:
    // "frames scene=N count=C median_ms=M p99_ms=P max_ms=X" (nearest-rank percentiles),
    // followed by " build_ms=B" (the longest frame that created it) when one was recorded.
    std::vector<std::string> report() const;

  private:
    std::map<int, std::vector<double>> times;
    std::map<int, double> builds;
};
