#pragma once

#include <cstdint>
#include <string>

// The waiting time between two rewarded videos, as pure rules. The lobby keeps the running
// time in minutes and seconds, writes it on every tick, and stamps the moment the wait last
// started so that a later lobby can take off the time that passed meanwhile.
struct VideoWait {
    int32_t minutes = 0;
    int32_t seconds = 0;
};

// The stamp stored under "pastSecond": the wall-clock time in whole milliseconds, in full.
std::string videoClockStamp(int64_t nowMillis);

// Seconds from the stored stamp to now. A stamp that cannot be read, one of the older
// truncated form, or one that lies in the future (a clock set back) gives +infinity: that
// wait is over rather than longer.
double secondsSinceStamp(const std::string& stamp, int64_t nowMillis);

// The wait a new lobby starts from, given what was stored and the seconds since the stamp.
// Whole minutes that passed come off the minutes; the seconds survive only when less time
// passed than they hold, else one second is left so that the next tick decides.
VideoWait restoreVideoWait(int32_t storedMinutes, int32_t storedSeconds, double elapsedSeconds);

struct VideoTick {
    VideoWait wait;
    bool over = false;  // the time ran out with a video ready: enable the button, stop ticking
};

// One second of the wait. At zero with no video ready it holds one second, to look again.
VideoTick tickVideoWait(VideoWait wait, bool videoLoaded);
