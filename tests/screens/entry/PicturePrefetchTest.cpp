/*
 * Exercises a background picture decoder through `take`, which answers false until the worker is
 * done with an index and then hands over the image, or null when there is none. The caller owns
 * what it gets and must release it. One test collects pictures in order, the other leaves two of
 * three untaken when the prefetch is destroyed.
 */
#include "screens/entry/PicturePrefetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Image.h"

namespace {

// Waits (in real time) until the worker has finished with `index`.
engine::Image* takeWhenDone(PicturePrefetch& prefetch, size_t index) {
    engine::Image* image = nullptr;
    // Polls at most 2000 times with 5 ms sleeps, so a stuck worker ends the wait after some ten
    // seconds.
    for (int i = 0; i < 2000 && !prefetch.take(index, image); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return image;
}

TEST(PicturePrefetch, DecodesInOrderAndReportsMissingFilesAsNothing) {
    PicturePrefetch prefetch({"profile1.png", "no-such-picture.png", "checkbox1.png"});
    engine::Image* first = takeWhenDone(prefetch, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getWidth(), 110);
    first->release();
    EXPECT_EQ(takeWhenDone(prefetch, 1), nullptr);
    engine::Image* third = takeWhenDone(prefetch, 2);
    ASSERT_NE(third, nullptr);
    third->release();

    // Starts from a non-null dummy so that the null below proves `take` wrote it.
    engine::Image* again = reinterpret_cast<engine::Image*>(1);
    EXPECT_TRUE(prefetch.take(0, again)) << "a taken picture is not handed out twice";
    EXPECT_EQ(again, nullptr);
    EXPECT_TRUE(prefetch.take(99, again));
    EXPECT_EQ(again, nullptr);
}

TEST(PicturePrefetch, DestroyedEarlyStopsAndFreesWhatNobodyTook) {
    // The sanitizer build turns a leak or a late write of the worker into a failure.
    PicturePrefetch prefetch({"gamePlayBg.png", "modeScreen.png", "gamePlayBg2.png"});
    engine::Image* first = takeWhenDone(prefetch, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getWidth(), 1280);
    first->release();
}

}  // namespace
