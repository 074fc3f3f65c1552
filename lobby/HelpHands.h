#pragma once

#include <array>

// The help page's ranking of hands: six rows from the strongest kind to the weakest, each with
// three example hands, the strongest example first.
struct HelpCard {
    int value;  // 2 to 14 (11 jack, 12 queen, 13 king, 14 ace)
    char suit;  // 'K' spades, 'F' clubs, 'L' hearts, 'C' diamonds
};

struct HelpRow {
    const char* caption;
    std::array<std::array<HelpCard, 3>, 3> hands;
};

inline constexpr int kHelpRows = 6;
extern const std::array<HelpRow, kHelpRows> kHelpHands;
