#include "lobby/BuyInSlider.h"

#include <gtest/gtest.h>

#include "lobby/ChipsFormat.h"
#include "lobby/StakeAmounts.h"

namespace {

struct Case {
    size_t count;
    int percent;
    int index;
};

// Four boots (step 25), three entries (step 33, 100 past 3 * 33), one entry, an empty list,
// 150 entries (step 0 by the plain rule), and percentages outside the slider.
const Case kCases[] = {
    {4, 0, 0},      {4, 1, 0},       {4, 25, 0},   {4, 26, 1},  {4, 50, 1},  {4, 51, 2},
    {4, 75, 2},     {4, 76, 3},      {4, 100, 3},  {3, 33, 0},  {3, 34, 1},  {3, 66, 1},
    {3, 67, 2},     {3, 99, 2},      {3, 100, 2},  {1, 0, 0},   {1, 57, 0},  {1, 100, 0},
    {0, 0, -1},     {0, 50, -1},     {0, 100, -1}, {150, 0, 0}, {150, 1, 1}, {150, 50, 74},
    {150, 99, 147}, {150, 100, 149}, {4, -5, 0},   {4, 250, 3},
};

TEST(BuyInSlider, EveryPercentageSelectsAnEntryAndTheLastOneAt100) {
    for (const Case& c : kCases)
        EXPECT_EQ(buyInSlider::indexAt(c.percent, c.count), c.index)
            << c.percent << "% of " << c.count;
}

TEST(BuyInSlider, ThePercentageOfAnEntryShowsThatEntry) {
    for (size_t count : {1u, 3u, 4u, 7u, 100u}) {
        for (int index = 0; index < static_cast<int>(count); ++index) {
            const int percent = buyInSlider::percentFor(index, count);
            ASSERT_GE(percent, 0);
            ASSERT_LE(percent, 100);
            EXPECT_EQ(buyInSlider::indexAt(percent, count), index) << index << " of " << count;
        }
    }
    EXPECT_EQ(buyInSlider::percentFor(0, 4), 25);
    EXPECT_EQ(buyInSlider::percentFor(3, 4), 100);
    EXPECT_EQ(buyInSlider::percentFor(0, 0), -1);
    EXPECT_EQ(buyInSlider::percentFor(4, 4), -1);
    EXPECT_EQ(buyInSlider::percentFor(149, 150), 100);
}

TEST(StakeAmounts, PrivateBootGivesPotLimitAndMaximumBet) {
    EXPECT_EQ(chipsFormat(false, stake::privatePotLimit(10000)), "1.02 Cr");
    EXPECT_EQ(stake::privatePotLimit(10000), 10240000);
    EXPECT_EQ(chipsFormat(false, stake::privateMaxBet(10000)), "12.80 L");
    EXPECT_TRUE(stake::canAffordPrivate(10000, 10000));
    EXPECT_FALSE(stake::canAffordPrivate(9999, 10000));
    // 1024 boots of a large boot pass the 32-bit range instead of wrapping to a negative.
    EXPECT_EQ(stake::privatePotLimit(5000000), 5120000000LL);
    EXPECT_EQ(chipsFormat(false, stake::privatePotLimit(5000000)), "512.00 Cr");
}

TEST(StakeAmounts, TournamentFeeWinAndAffordability) {
    EXPECT_EQ(stake::tournamentEntryFee(10000), 400);
    EXPECT_EQ(chipsFormat(false, stake::tournamentWinAmount(10000)), "50,000");
    EXPECT_FALSE(stake::canAffordTournament(10399, 10000));
    EXPECT_TRUE(stake::canAffordTournament(10400, 10000));
    EXPECT_EQ(stake::tournamentEntryFee(24), 0) << "integer division";
    // Buy-in plus fee past the 32-bit range is never affordable, not wrapped to affordable.
    EXPECT_FALSE(stake::canAffordTournament(2147483647, 2147483647));
    EXPECT_EQ(stake::tournamentWinAmount(1000000000), 5000000000LL);
}

}  // namespace
