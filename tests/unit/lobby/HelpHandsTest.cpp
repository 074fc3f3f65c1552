#include <gtest/gtest.h>

#include "lobby/HelpHands.h"
#include "table/rules/HandStrength.h"

namespace {

// The help page ranks the kinds from trail down to high card, each row showing its own kind.
TEST(HelpHands, EveryRowShowsHandsOfItsKindFromTheStrongestKindDown) {
    const HandKind kinds[kHelpRows] = {HandKind::Trail,    HandKind::PureSequence,
                                       HandKind::Sequence, HandKind::Colour,
                                       HandKind::Pair,     HandKind::HighCard};
    for (int r = 0; r < kHelpRows; ++r) {
        for (const auto& hand : kHelpHands[r].hands) {
            std::array<HeldCard, 3> held;
            for (int c = 0; c < 3; ++c)
                held[c] = HeldCard{hand[c].value, hand[c].suit};
            EXPECT_EQ(evaluateHand(held), kinds[r]) << kHelpHands[r].caption;
        }
    }
}

}  // namespace
