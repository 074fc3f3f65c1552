// The deal's timings and the small rules of a round's end.

#include <gtest/gtest.h>

#include <climits>

#include "table/rules/Deal.h"
#include "table/rules/RoundResults.h"

namespace {

// Each pass gives one card to every seat in the order passed in, so with three seats i / 3 is the
// pass, which is also the card's position in the hand.
TEST(Deal, ThreePassesEachCardLaterByAStep) {
    const std::vector<DealtCard> cards = dealOrder({0, 2, 3});
    ASSERT_EQ(cards.size(), 9u);
    const int kSeats[] = {0, 2, 3, 0, 2, 3, 0, 2, 3};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].seatIndex, kSeats[i]) << i;
        EXPECT_EQ(cards[i].position, static_cast<int>(i / 3)) << i;
        EXPECT_NEAR(cards[i].delay, 1.0 + 0.18 * i, 1e-5) << i;
    }
    // The second seat's first card, and the see button after a deal to three seats.
    EXPECT_NEAR(cards[1].delay, 1.18, 1e-5);
    // The ninth card starts at 1.0 + 0.18 * 8 = 2.44, so the button comes 0.1 after it.
    EXPECT_NEAR(seeButtonDelay(3), 2.54, 1e-5);
    EXPECT_TRUE(dealOrder({}).empty());
}

// Five times INT_MAX needs more than 32 bits, so the product must be widened before it is
// multiplied.
TEST(RoundResults, PotOfTheBootIn64Bits) {
    EXPECT_EQ(potOfBoot(100, 3), 300);
    EXPECT_EQ(potOfBoot(0, 5), 0);
    EXPECT_EQ(potOfBoot(INT_MAX, 5), 10737418235LL);
}

// Only false together with a count of 1 hides the cards; a count of 0 still shows them.
TEST(RoundResults, CardsShownUnlessTheOthersLeftOrPacked) {
    EXPECT_FALSE(revealsCards(false, 1));
    EXPECT_TRUE(revealsCards(true, 1));
    EXPECT_TRUE(revealsCards(false, 2));
    EXPECT_TRUE(revealsCards(false, 0));
}

// Codes are case sensitive, and an unknown or empty one gives an empty name.
TEST(RoundResults, WinningHandNames) {
    const std::pair<const char*, const char*> kNames[] = {
        {"T", "triple"}, {"PS", "pure sequence"}, {"S", "sequence"}, {"C", "color"},
        {"P", "pair"},   {"H", "high card"},      {"", ""},          {"t", ""},
        {"X", ""}};
    for (const auto& [code, name] : kNames)
        EXPECT_EQ(winningHandName(code), name) << code;
}

// Progress counts as a level up from 100 upwards or at exactly 0. A small rest such as 0.01 does
// not, nor does a negative value.
TEST(RoundResults, LevelUpAtFullOrFreshProgress) {
    const std::pair<double, bool> kCases[] = {{100, true},   {140.5, true}, {0, true},
                                              {99.9, false}, {0.01, false}, {-1, false}};
    for (const auto& [progress, up] : kCases)
        EXPECT_EQ(isLevelUp(progress), up) << progress;
}

}  // namespace
