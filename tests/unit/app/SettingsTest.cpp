// The stored text forms of the typed settings: what one build writes, the next reads back.

#include <climits>

#include "AppTestSupport.h"
#include "engine/services/UserDefault.h"

namespace {

using SettingsTest = AppTest;

// Writes the raw text past the controller's typed setters, so that tests can plant forms those
// setters would not produce.
void store(const char* key, const std::string& text) {
    engine::UserDefault::getInstance().setStringForKey(key, text);
}

// Reading compares the whole text with the key followed by "true". Any other text that is present
// counts as false.
TEST_F(SettingsTest, BoolsAreStoredAsTheKeyFollowedByTrueOrFalse) {
    controller->setBoolForKey("isSFXEnable", true);
    EXPECT_EQ(storedText("isSFXEnable"), "isSFXEnabletrue");
    controller->setBoolForKey("isSFXEnable", false);
    EXPECT_EQ(storedText("isSFXEnable"), "isSFXEnablefalse");

    struct Case {
        const char* stored;
        bool defaultValue;
        bool expected;
    };
    // The default is used only for an absent key, so even an empty text beats a default of true.
    // Case matters, and so does the key: "isSFXEnabletrue" under isAcceptTC reads as false.
    for (const Case& c : {Case{"isAcceptTCtrue", false, true}, Case{"true", true, false},
                          Case{"isAcceptTCTrue", true, false}, Case{"isAcceptTCfalse", true, false},
                          Case{"", true, false}, Case{"isSFXEnabletrue", true, false}}) {
        SCOPED_TRACE(c.stored);
        store("isAcceptTC", c.stored);
        EXPECT_EQ(controller->getBoolForKey("isAcceptTC", c.defaultValue), c.expected);
    }
}

// A read must not leave its default behind as a stored value, or a later change of the default
// would have no effect.
TEST_F(SettingsTest, ReadingAnAbsentKeyGivesTheDefaultAndWritesNothing) {
    EXPECT_TRUE(controller->getBoolForKey("isSFXEnable", true));
    EXPECT_FALSE(controller->getBoolForKey("isAcceptTC", false));
    EXPECT_EQ(controller->getIntegerForKey("ProfileSelected", -1), -1);
    EXPECT_FLOAT_EQ(controller->getFloatForKey("myPercentage", 0.25f), 0.25f);
    EXPECT_EQ(controller->getStringForKey("GuestName", "Guest"), "Guest");
    for (const char* key :
         {"isSFXEnable", "isAcceptTC", "ProfileSelected", "myPercentage", "GuestName"})
        EXPECT_FALSE(isStored(key)) << key;
}

// Leading spaces are skipped and reading stops at the first character that can't continue the
// number, so "12abc" gives 12 and "3.9" gives 3. Text without a number gives 0, not the default 5,
// and overflow stops at the int limits.
TEST_F(SettingsTest, IntegersAreReadByStreamExtraction) {
    struct Case {
        const char* stored;
        int expected;
    };
    for (const Case& c : {Case{"42", 42}, Case{"-1", -1}, Case{"12abc", 12}, Case{"", 0},
                          Case{"abc", 0}, Case{"  7", 7}, Case{"3.9", 3},
                          Case{"99999999999", INT_MAX}, Case{"-99999999999", INT_MIN}}) {
        SCOPED_TRACE(c.stored);
        store("myLevel", c.stored);
        EXPECT_EQ(controller->getIntegerForKey("myLevel", 5), c.expected);
    }
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest int has no
    // plain literal.
    controller->setIntegerForKey("myLevel", -2147483647 - 1);
    EXPECT_EQ(storedText("myLevel"), "-2147483648");
}

// Six digits is the default precision of a stream. 1234567 is therefore stored as 1.23457e+06 and
// comes back as 1234570, three more than was written.
TEST_F(SettingsTest, FloatsAndDoublesKeepSixSignificantDigits) {
    controller->setDoubleForKey("pastSecond", 1234567);
    EXPECT_EQ(storedText("pastSecond"), "1.23457e+06");
    EXPECT_DOUBLE_EQ(controller->getDoubleForKey("pastSecond", 0), 1234570);

    controller->setFloatForKey("myPercentage", 0.5f);
    EXPECT_EQ(storedText("myPercentage"), "0.5");
    controller->setFloatForKey("myPercentage", 33.333333f);
    EXPECT_EQ(storedText("myPercentage"), "33.3333");

    for (const char* unconvertible : {"", "abc", "-"}) {
        // The key is present, so a text that can't be converted gives 0 and not the default 9.
        store("myPercentage", unconvertible);
        EXPECT_EQ(controller->getFloatForKey("myPercentage", 9), 0.0f) << unconvertible;
    }
    // The exponent belongs to the number and the letters after it are ignored: 2.5e3 is 2500.
    store("pastSecond", "2.5e3xyz");
    EXPECT_DOUBLE_EQ(controller->getDoubleForKey("pastSecond", 0), 2500);
}

// Each setter must change both the member and the stored text. The keys lack the final "d" of the
// member names.
TEST_F(SettingsTest, SwitchesSetTheMemberAndTheirKey) {
    controller->setSFXEnabled(true);
    controller->setBGMEnabled(false);
    controller->seVibrateEnabled(true);
    EXPECT_TRUE(controller->isSFXEnabled);
    EXPECT_FALSE(controller->isBGMEnabled);
    EXPECT_TRUE(controller->isVibrateEnabled);
    EXPECT_EQ(storedText("isSFXEnable"), "isSFXEnabletrue");
    EXPECT_EQ(storedText("isBGMEnable"), "isBGMEnablefalse");
    EXPECT_EQ(storedText("isVibrateEnable"), "isVibrateEnabletrue");
}

}  // namespace
