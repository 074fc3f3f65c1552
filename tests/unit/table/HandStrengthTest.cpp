/*
 * Checks how three held cards are ranked as one of six hands, and which meter reading each hand
 * gets. The ranking is driven by a table of named hands, whose names appear in the failure
 * messages. Cards that are unknown or out of range must give no hand at all, which is different
 * from a high card.
 */
#include "table/rules/HandStrength.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* what;
    std::array<HeldCard, 3> cards;
    HandKind hand;
};

// Many rows list their cards out of order, so the result must not depend on it. An ace may come as
// 14 or 1, and one hand can mix both. It runs below a two or above a king but does not join them:
// king-ace-two is only a colour or a high card.
const Case kHands[] = {
    {"three queens", {{{12, 'K'}, {12, 'L'}, {12, 'F'}}}, HandKind::Trail},
    {"three aces, ace high and low", {{{14, 'K'}, {1, 'L'}, {14, 'F'}}}, HandKind::Trail},
    {"ace-two-three of one suit", {{{14, 'L'}, {2, 'L'}, {3, 'L'}}}, HandKind::PureSequence},
    {"ace-queen-king of one suit", {{{13, 'C'}, {14, 'C'}, {12, 'C'}}}, HandKind::PureSequence},
    {"four-five-six of one suit", {{{6, 'K'}, {4, 'K'}, {5, 'K'}}}, HandKind::PureSequence},
    {"ace-two-three mixed", {{{14, 'K'}, {2, 'L'}, {3, 'F'}}}, HandKind::Sequence},
    {"ace-queen-king mixed", {{{12, 'K'}, {13, 'L'}, {14, 'K'}}}, HandKind::Sequence},
    {"jack-queen-king mixed", {{{11, 'C'}, {12, 'L'}, {13, 'L'}}}, HandKind::Sequence},
    {"king-ace-two is no run", {{{13, 'K'}, {14, 'L'}, {2, 'F'}}}, HandKind::HighCard},
    {"king-ace-two of one suit", {{{13, 'L'}, {14, 'L'}, {2, 'L'}}}, HandKind::Colour},
    {"two-four-nine of one suit", {{{2, 'F'}, {9, 'F'}, {4, 'F'}}}, HandKind::Colour},
    {"pair of aces with a king", {{{14, 'K'}, {13, 'L'}, {14, 'F'}}}, HandKind::Pair},
    {"pair low", {{{2, 'K'}, {2, 'L'}, {9, 'F'}}}, HandKind::Pair},
    {"two-three-five", {{{2, 'K'}, {3, 'L'}, {5, 'F'}}}, HandKind::HighCard},
    {"queen-king-two", {{{12, 'K'}, {13, 'L'}, {2, 'F'}}}, HandKind::HighCard},
};

TEST(HandStrength, SixHands) {
    for (const Case& c : kHands) {
        const std::optional<HandKind> hand = evaluateHand(c.cards);
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(hand) << c.what;
        EXPECT_EQ(*hand, c.hand) << c.what;
    }
}

// The readings fall by 16.67 from 83.33 down to 33.32, but the lowest is 16.67 and not 16.65, so a
// plain repeated subtraction would miss it.
TEST(HandStrength, MeterReadings) {
    EXPECT_FLOAT_EQ(meterPercent(HandKind::Trail), 100.0f);
    EXPECT_FLOAT_EQ(meterPercent(HandKind::PureSequence), 83.33f);
    EXPECT_FLOAT_EQ(meterPercent(HandKind::Sequence), 66.66f);
    EXPECT_FLOAT_EQ(meterPercent(HandKind::Colour), 49.99f);
    EXPECT_FLOAT_EQ(meterPercent(HandKind::Pair), 33.32f);
    EXPECT_FLOAT_EQ(meterPercent(HandKind::HighCard), 16.67f);
}

// One bad card is enough to refuse the hand. Values 0 and 15 lie just outside the accepted 1 to
// 14, and 'X' is no suit even with a good value.
TEST(HandStrength, CardsNotSeenYetMakeNoHand) {
    EXPECT_FALSE(evaluateHand({{{-1, 'z'}, {-1, 'z'}, {5, 'K'}}}));
    EXPECT_FALSE(evaluateHand({{{0, 'K'}, {2, 'K'}, {3, 'K'}}}));
    EXPECT_FALSE(evaluateHand({{{15, 'K'}, {2, 'K'}, {3, 'K'}}}));
    EXPECT_FALSE(evaluateHand({{{4, 'X'}, {2, 'K'}, {3, 'K'}}}));
}

}  // namespace
