/*
 * Keeps no state: the caller passes in the stored time, the stamp and the current moment and
 * stores what comes back. Restoring turns the seconds since the stamp into a starting wait, and
 * ticking then counts that down.
 */
#include "lobby/VideoWaitClock.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr double kOver = std::numeric_limits<double>::infinity();
}  // namespace

std::string videoClockStamp(int64_t nowMillis) {
    return std::to_string(nowMillis);
}

double secondsSinceStamp(const std::string& stamp, int64_t nowMillis) {
    // The older form ("1.23457e+09", or a small or negative whole number) reads as a moment
    // decades ago or as no number at all: over either way.
    if (stamp.empty()) return kOver;
    errno = 0;
    char* end = nullptr;
    const long long millis = std::strtoll(stamp.c_str(), &end, 10);
    // Text left after the digits, as in "1.23457e+09", counts as unreadable.
    if (errno != 0 || *end != '\0' || millis > nowMillis) return kOver;
    return (static_cast<double>(nowMillis) - static_cast<double>(millis)) / 1000.0;
}

// From 5:30, 10 seconds passed give 5:20, while 90 seconds take off one minute and leave 4:01.
// Infinity gives 0:01.
VideoWait restoreVideoWait(int32_t storedMinutes, int32_t storedSeconds, double elapsedSeconds) {
    if (!(elapsedSeconds >= 0)) elapsedSeconds = kOver;  // NaN and negatives: over
    const double elapsedMinutes = std::floor(elapsedSeconds / 60);
    VideoWait wait;
    wait.minutes =
        storedMinutes < elapsedMinutes ? 0 : static_cast<int32_t>(storedMinutes - elapsedMinutes);
    const double secondsLeft = storedSeconds - elapsedSeconds;
    wait.seconds =
        storedSeconds >= elapsedSeconds && secondsLeft >= 1 ? static_cast<int32_t>(secondsLeft) : 1;
    return wait;
}

// 5:01 becomes 4:59. From 0:01 the wait ends if a video is loaded, else stays at 0:01.
VideoTick tickVideoWait(VideoWait wait, bool videoLoaded) {
    VideoTick tick;
    --wait.seconds;
    if (wait.seconds < 1) {
        if (wait.minutes > 0) {
            --wait.minutes;
            wait.seconds = 59;
        } else {
            wait.seconds = 0;
        }
    }
    if (wait.minutes == 0 && wait.seconds == 0) {
        if (videoLoaded)
            tick.over = true;
        else
            wait.seconds = 1;
    }
    tick.wait = wait;
    return tick;
}
