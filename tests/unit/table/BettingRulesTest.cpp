// The stake, its one-step doubling, and whom a side show may be asked of.

#include <gtest/gtest.h>

#include <climits>

#include "table/rules/SideShow.h"
#include "table/rules/Stake.h"

namespace {

// The limit and the chips are checked apart, each against twice the stake, and an exact match
// passes: a stake of 400 needs 800, so 700 chips fail and 800 do. The two large stakes fail both
// checks because their double lies above INT_MAX.
TEST(Stake, DoublingNeedsTwiceTheStakeWithinLimitAndChips) {
    const struct {
        int stake, chaalLimit, ownChips;
        bool withinLimit, affordable;
    } kCases[] = {
        {400, 1000, 700, true, false},
        {400, 1000, 800, true, true},
        {400, 700, 5000, false, true},
        {400, 800, 800, true, true},
        {0, 0, 0, true, true},
        {INT_MAX, INT_MAX, INT_MAX, false, false},  // twice the stake does not wrap
        {1500000000, INT_MAX, INT_MAX, false, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(doublingWithinLimit(c.stake, c.chaalLimit), c.withinLimit) << c.stake;
        EXPECT_EQ(doublingAffordable(c.stake, c.ownChips), c.affordable) << c.stake;
    }
}

// Halving drops the odd chip, so 401 gives 200. Doubling 1500000000 would give 3000000000, which
// an int cannot hold, and the result stays at INT_MAX.
TEST(Stake, DoubleAndHalf) {
    EXPECT_EQ(doubledStake(400), 800);
    EXPECT_EQ(halvedStake(doubledStake(400)), 400);
    EXPECT_EQ(halvedStake(401), 200);
    EXPECT_EQ(doubledStake(1500000000), INT_MAX);
}

// The pattern must hold at least kSeatCount characters, since the loop reads that many without
// looking for the end of the string.
RoundSeats seats(const char* pattern) {
    // One letter a seat: '.' out of the round, 'p' packed, 'b' blind, 's' seen.
    RoundSeats out{};
    for (int i = 0; i < kSeatCount; ++i) {
        const char c = pattern[i];
        // An empty seat also counts as packed, and every letter but 's' sets the last flag, so 'p'
        // and '.' are blind too.
        out[i] = {c != '.', c == 'p' || c == '.', c != 's'};
    }
    return out;
}

// The search steps back from the local seat past packed and empty ones, and the offer depends on
// whether the seat found has seen its cards. In "sp..s" from seat 4 it passes 3, 2 and 1 and stops
// at 0, which is seen. The local seat's own letter does not matter: in "spbbs" seat 2 is blind and
// still gets the offer.
TEST(SideShow, PreviousActiveSeatSearchesBackwardsAroundTheTable) {
    const struct {
        const char* seats;
        int local;
        int previous;  // -1: none
        bool offered;
    } kCases[] = {
        {"ssbbb", 1, 0, true},   {"bsbbb", 1, 0, false},
        {"spbbs", 2, 0, true},  // seat 1 packed: seat 0 is next back
        {"s...s", 0, 4, true},  // wraps from 0 to 4
        {"b.s.b", 0, 4, false},  {"sp..s", 4, 0, true},
        {"..s..", 2, -1, false},  // nobody else is in
        {"bpbpp", 2, 0, false},
    };
    for (const auto& c : kCases) {
        const std::optional<int> previous = previousActiveSeat(c.local, seats(c.seats));
        EXPECT_EQ(previous.value_or(-1), c.previous) << c.seats << " local " << c.local;
        EXPECT_EQ(sideShowOfferedAfterSee(c.local, seats(c.seats)), c.offered) << c.seats;
    }
    // Index 5 is one past the last seat, so there is no answer even with all seats in play.
    EXPECT_FALSE(previousActiveSeat(5, seats("sssss")));
}

// The first argument is a seat number from 1, the second an index from 0. Number 5 is index 4,
// which comes before index 0 around the table. Number 0 and index 7 are off the table and match
// nothing.
TEST(SideShow, SeatDirectlyBeforeTheLocalOne) {
    EXPECT_TRUE(sitsDirectlyBefore(5, 0));
    EXPECT_FALSE(sitsDirectlyBefore(0, 0));
    EXPECT_TRUE(sitsDirectlyBefore(2, 2));  // seat number 2 is index 1
    EXPECT_FALSE(sitsDirectlyBefore(3, 2));
    EXPECT_TRUE(sitsDirectlyBefore(4, 4));
    EXPECT_FALSE(sitsDirectlyBefore(4, 7));
}

// The third argument tells whether the requester, passed first, lost. In the message a local win
// ignores the name.
TEST(SideShow, OutcomeAndItsMessage) {
    const SideShowOutcome requesterLost = sideShowOutcome(1, 0, true);
    EXPECT_EQ(requesterLost.winner, 0);
    EXPECT_EQ(requesterLost.loser, 1);
    const SideShowOutcome partnerLost = sideShowOutcome(1, 0, false);
    EXPECT_EQ(partnerLost.winner, 1);
    EXPECT_EQ(partnerLost.loser, 0);
    EXPECT_EQ(sideShowResultText(true, "Ann"), "You won the sideShow.");
    EXPECT_EQ(sideShowResultText(false, "Robo3"), "Robo3 won the sideShow.");
}

}  // namespace
