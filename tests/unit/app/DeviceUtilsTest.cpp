// Random ranges, calendar days, card-text splitting, Base64 of files, sounds and vibration.

#include <climits>
#include <fstream>
#include <set>

#include "AppTestSupport.h"
#include "app/Extras.h"

namespace {

using DeviceUtilsTest = AppTest;

// Both ends of the range are included, so equal bounds can give only that one number.
TEST_F(DeviceUtilsTest, RandomNumbersStayInTheirRange) {
    EXPECT_EQ(GameController::getInstance(), controller);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(GameController::getRandom(5, 5), 5);

    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        int value = GameController::getRandom(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    // -3 to 3 holds seven values. With 3000 draws, missing one of them by chance is practically
    // impossible for an even spread.
    EXPECT_EQ(seen.size(), 7u);

    // The extreme range must not overflow.
    for (int i = 0; i < 100; ++i)
        GameController::getRandom(INT_MIN, INT_MAX);
}

TEST_F(DeviceUtilsTest, SteppedRandomNumbersAreMultiplesInsideTheRange) {
    struct Case {
        int low, high, step;
        std::set<int> allowed;
    };
    // The low end is rounded up to a multiple of the step: 150 with step 100 starts at 200, while
    // 100 is already a multiple and is itself allowed.
    const Case cases[] = {
        {150, 1000, 100, {200, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {100, 300, 100, {100, 200, 300}},
        {0, 50, 25, {0, 25, 50}},
        {1, 99, 100, {100}},  // no multiple inside: the formula gives the next one up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = GameController::getRandom(c.low, c.high, c.step);
            ASSERT_TRUE(c.allowed.count(value)) << value;
            seen.insert(value);
        }
        // Equality also demands that each allowed value turned up, not only that no other did.
        EXPECT_EQ(seen, c.allowed);
    }
    for (int i = 0; i < 100; ++i) {  // a zero step is treated as no step, not a crash
        int value = GameController::getRandom(10, 20, 0);
        ASSERT_TRUE(value >= 10 && value <= 20) << value;
    }
}

// Builds a date in the counting of std::tm, with years from 1900 and months from 0: 1 January 2026
// becomes 126, 0, 1. The other fields stay zero.
std::tm day(int year, int month, int mday) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = mday;
    return date;
}

TEST_F(DeviceUtilsTest, ADayHasPassedExactlyWhenTodayIsLaterThanTheMarkedDay) {
    struct Case {
        std::tm marked, today;
        bool passed;
    };
    // The pairs make year, month and day disagree. From 31 December 2025 to 1 January 2026 the
    // month and day fall but the day has passed; from 10 March to 28 February the day number rises
    // but it has not.
    const Case cases[] = {
        {day(2025, 12, 31), day(2026, 1, 1), true},  {day(2026, 3, 10), day(2026, 3, 10), false},
        {day(2026, 3, 10), day(2026, 3, 11), true},  {day(2026, 3, 10), day(2026, 4, 1), true},
        {day(2026, 3, 10), day(2026, 2, 28), false}, {day(2026, 3, 10), day(2025, 12, 31), false},
        {day(2026, 3, 10), day(2026, 3, 9), false},  {day(2026, 5, 1), day(2026, 4, 30), false},
    };
    for (const Case& c : cases) {
        controller->setTodayAsLastDay(c.marked);
        EXPECT_EQ(controller->isDayHasPassed(c.today), c.passed)
            << c.marked.tm_year << "/" << c.marked.tm_mon << "/" << c.marked.tm_mday << " -> "
            << c.today.tm_year << "/" << c.today.tm_mon << "/" << c.today.tm_mday;
    }
}

TEST_F(DeviceUtilsTest, AFirstStartCountsTheMarkedDayAsOneYearAgo) {
    const std::tm today = day(2026, 1, 1);
    controller->initLastDay(today);
    // With nothing stored, the marked year becomes 125 for a today in 126, so the first day counts
    // as passed. Nothing is written to the store yet.
    EXPECT_EQ(controller->lastYear, today.tm_year - 1);
    EXPECT_FALSE(isStored("lastYear"));
    EXPECT_TRUE(controller->isDayHasPassed(today));

    controller->setTodayAsLastDay(today);
    EXPECT_FALSE(controller->isDayHasPassed(today));
    // setTodayAsLastDay stores the std::tm numbers as they are, so 2026 is kept as 126 and January
    // as 0.
    EXPECT_EQ(storedText("lastYear"), "126");
    EXPECT_EQ(storedText("lastMonth"), "0");
    EXPECT_EQ(storedText("lastMDay"), "1");

    // The next start reads the marked day back.
    controller->lastYear = controller->lastMonth = controller->lastMDay = 0;
    // Today is given as the 2nd, so year 126 and day 1 can only come from the store; the
    // first-start rule would have given year 125.
    controller->initLastDay(day(2026, 1, 2));
    EXPECT_EQ(controller->lastYear, 126);
    EXPECT_EQ(controller->lastMDay, 1);
    EXPECT_TRUE(controller->isDayHasPassed(day(2026, 1, 2)));
}

TEST_F(DeviceUtilsTest, CardTextsSplitAtTheirFirstTwoDashes) {
    struct Case {
        const char* text;
        const char* result;
        const char* first;
        int number;
    };
    // A number that still holds this value, or a first text still "<unset>", shows that the call
    // left that output alone.
    const int untouched = -99;
    // "L-14-" gives "L", 14 and the joined "L14". The number is set only if a second dash closes
    // it: "K-13" still joins to "K13" but leaves the number untouched. Text between the dashes
    // that is not a number gives 0, and whatever follows the second dash is ignored.
    const Case cases[] = {
        {"L-14-", "L14", "L", 14},
        {"K-13", "K13", "K", untouched},
        {"C-2-F-5-", "C2", "C", 2},
        {"", "", "<unset>", untouched},
        {"-7-", "7", "", 7},
        {"F-x-", "Fx", "F", 0},
        {"K", "K", "<unset>", untouched},
        {"--", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string first = "<unset>";
        int number = untouched;
        EXPECT_EQ(controller->getSubStringValue(c.text, "#", first, number), c.result);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(number, c.number);
    }
}

TEST_F(DeviceUtilsTest, FilesAreEncodedInStandardBase64) {
    const std::string path = folder + "/picture.bin";
    // The explicit length of 5 keeps the zero byte and what follows it. "Man" encodes to "TWFu",
    // and the two bytes left over give "AP8" with one "=" as padding.
    std::ofstream(path, std::ios::binary) << std::string("Man\0\xff", 5);
    EXPECT_EQ(controller->getBase64EncodeForFile(path), "TWFuAP8=");
    // A missing file and an empty one both give empty text, so the caller cannot tell them apart.
    EXPECT_EQ(controller->getBase64EncodeForFile(folder + "/missing.png"), "");
    std::ofstream(folder + "/empty.bin", std::ios::binary).flush();
    EXPECT_EQ(controller->getBase64EncodeForFile(folder + "/empty.bin"), "");
}

TEST_F(DeviceUtilsTest, SoundsPlayOnlyWhileTheirSwitchIsOn) {
    std::ofstream(folder + "/sfx_btn_press.mp3") << "x";
    std::ofstream(folder + "/bgm.mp3") << "x";
    controller->playSFX("sfx_btn_press.mp3");
    controller->playBGM("bgm.mp3", true);
    // SetUp turned both switches off, so neither call may reach the audio backend.
    EXPECT_TRUE(audio().playedPaths().empty());

    controller->isSFXEnabled = true;
    controller->isBGMEnabled = true;
    controller->playSFX("sfx_btn_press.mp3");
    controller->playBGM("bgm.mp3", true);
    // A reference, so the stop recorded further down shows up in it too.
    const auto& calls = audio().calls();
    ASSERT_EQ(audio().playedPaths().size(), 2u);
    // Finds the nth Play call, counting from 0 and skipping other kinds, as seen++ runs only for
    // Play. Here 0 is the effect and 1 the music.
    auto played = [&](size_t n) {
        size_t seen = 0;
        for (const auto& call : calls)
            if (call.kind == engine::RecordingAudioBackend::Call::Kind::Play && seen++ == n)
                return call;
        return engine::RecordingAudioBackend::Call{};
    };
    EXPECT_FALSE(played(0).loop);
    EXPECT_TRUE(played(1).loop);
    EXPECT_FLOAT_EQ(played(0).volume, 1.0f);
    EXPECT_FLOAT_EQ(played(1).volume, 1.0f);

    controller->stopSounds();
    EXPECT_EQ(calls.back().kind, engine::RecordingAudioBackend::Call::Kind::StopAll);
    controller->pauseSounds();
    EXPECT_TRUE(audio().isPaused());
    controller->resumeSounds();
    EXPECT_FALSE(audio().isPaused());
}

}  // namespace
