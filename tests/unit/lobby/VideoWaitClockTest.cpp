/*
 * Tests a minutes-and-seconds wait that is saved with a time stamp, restored later and then
 * counted down. videoClockStamp writes a millisecond clock as text, secondsSinceStamp turns that
 * text back into elapsed seconds, restoreVideoWait takes them off the saved wait, and
 * tickVideoWait moves the result on by one second. The current time is passed in as kNow, so the
 * results don't depend on the machine's clock.
 */
#include "lobby/VideoWaitClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// 2026-01-01 00:00:00.123 UTC: a real stamp, far beyond what six digits or 32 bits hold.
constexpr int64_t kNow = 1767225600123LL;

std::string secondsAgo(double seconds) {
    return videoClockStamp(kNow - static_cast<int64_t>(seconds * 1000));
}

struct RestoreCase {
    const char* what;
    int minutes, seconds;
    std::string stamp;
    int expectMinutes, expectSeconds;
};

TEST(VideoWaitClock, RestoresTheWaitLessTheTimeThatPassed) {
    // The restored seconds stay at 1 or more. For 90 s off 5:30, one minute leaves 4 and the other
    // 30 s use up the seconds, so 4:01 is expected and not 4:00. A wait that has run out, or a
    // stamp that can't be used, gives 0:01, which leaves the next tick to end it.
    const RestoreCase cases[] = {
        {"90 s off 5:30: a minute off, the seconds spent", 5, 30, secondsAgo(90), 4, 1},
        {"no time passed", 5, 30, secondsAgo(0), 5, 30},
        {"20 s off the seconds", 5, 30, secondsAgo(20), 5, 10},
        {"half a second: whole seconds left", 5, 30, secondsAgo(0.5), 5, 29},
        {"less than a second left of the seconds", 5, 30, secondsAgo(29.5), 5, 1},
        {"exactly the minutes", 2, 0, secondsAgo(120), 0, 1},
        {"more than the whole wait", 5, 30, secondsAgo(400), 0, 1},
        {"a day later", 5, 30, secondsAgo(86400), 0, 1},
        {"a stamp in the future (clock set back)", 5, 30, videoClockStamp(kNow + 60000), 0, 1},
        {"the older six-digit form", 5, 30, "1.23457e+09", 0, 1},
        {"the older form of a wrapped 32-bit clock", 5, 30, "-2.14748e+09", 0, 1},
        {"a small whole number of the older form", 5, 30, "-123456789", 0, 1},
        {"nothing stored", 5, 30, "", 0, 1},
        {"not a number", 5, 30, "soon", 0, 1},
        {"more digits than any clock", 5, 30, "99999999999999999999999", 0, 1},
    };
    for (const RestoreCase& c : cases) {
        const VideoWait wait =
            restoreVideoWait(c.minutes, c.seconds, secondsSinceStamp(c.stamp, kNow));
        EXPECT_EQ(wait.minutes, c.expectMinutes) << c.what;
        EXPECT_EQ(wait.seconds, c.expectSeconds) << c.what;
    }
}

TEST(VideoWaitClock, StampKeepsEveryMillisecond) {
    EXPECT_EQ(videoClockStamp(kNow), "1767225600123");
    EXPECT_DOUBLE_EQ(secondsSinceStamp(videoClockStamp(kNow - 90001), kNow), 90.001);
    // A negative or non-number elapsed time is an ended wait, never a longer one.
    EXPECT_EQ(restoreVideoWait(5, 30, -90).minutes, 0);
    // NaN compares false with any number, so a plain test for an elapsed time below zero would let
    // it through.
    EXPECT_EQ(restoreVideoWait(5, 30, std::nan("")).minutes, 0);
}

struct TickCase {
    const char* what;
    VideoWait before;
    bool videoLoaded;
    VideoWait after;
    bool over;
};

TEST(VideoWaitClock, OneSecondTick) {
    const TickCase cases[] = {
        {"seconds count down", {4, 30}, false, {4, 29}, false},
        {"the last second of a minute borrows a minute", {4, 1}, false, {3, 59}, false},
        {"one second to go", {0, 2}, true, {0, 1}, false},
        {"ran out with a video ready", {0, 1}, true, {0, 0}, true},
        {"ran out with no video: holds a second", {0, 1}, false, {0, 1}, false},
        {"already at zero with a video", {0, 0}, true, {0, 0}, true},
        {"a minute and a second", {1, 1}, true, {0, 59}, false},
    };
    // over is expected together with 0:00. Without a loaded video 0:01 stays as it is, so a later
    // tick can still end the wait.
    for (const TickCase& c : cases) {
        const VideoTick tick = tickVideoWait(c.before, c.videoLoaded);
        EXPECT_EQ(tick.wait.minutes, c.after.minutes) << c.what;
        EXPECT_EQ(tick.wait.seconds, c.after.seconds) << c.what;
        EXPECT_EQ(tick.over, c.over) << c.what;
    }
}

TEST(VideoWaitClock, RestoredWaitEndsAfterItsSeconds) {
    VideoWait wait = restoreVideoWait(1, 0, secondsSinceStamp(secondsAgo(0), kNow));
    int ticks = 0;
    // ++ticks also runs after the tick that ends the wait, so that tick is counted; the limit of
    // 1000 stops the loop if over never comes.
    for (bool over = false; !over && ticks < 1000; ++ticks) {
        const VideoTick tick = tickVideoWait(wait, true);
        wait = tick.wait;
        over = tick.over;
    }
    // 1:01 as restored; its last second borrows the minute: 0:59 ... 0:00.
    EXPECT_EQ(ticks, 60);
}

}  // namespace
