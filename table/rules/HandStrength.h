#pragma once

#include <array>
#include <optional>

// The six hands of three cards, weakest first.
enum class HandKind { HighCard, Pair, Colour, Sequence, PureSequence, Trail };

struct HeldCard {
    int value = 0;  // 2 to 13, ace as 1 or 14
    char suit = 0;  // 'K', 'F', 'L' or 'C'
};

// The hand the three cards make, in any order. Ace-two-three and ace-queen-king are runs,
// king-ace-two is not. Nothing when a card has no valid value or suit.
std::optional<HandKind> evaluateHand(const std::array<HeldCard, 3>& cards);

// The strength meter's reading of a hand, in percent (trail 100 … high card 16.67).
float meterPercent(HandKind hand);
