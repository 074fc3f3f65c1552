/*
 * Ranks a hand by sorting its card values and testing patterns from strongest to weakest, then
 * maps the kind to a meter reading.
 */
#include "table/rules/HandStrength.h"

#include <algorithm>

namespace {

bool isSuit(char suit) {
    return suit == 'K' || suit == 'F' || suit == 'L' || suit == 'C';
}

}  // namespace

std::optional<HandKind> evaluateHand(const std::array<HeldCard, 3>& cards) {
    std::array<int, 3> v{};
    for (size_t i = 0; i < cards.size(); ++i) {
        // The ace is folded to 1 so that 14 and 1 compare as equal: 14, 2, 3 sorts to 1, 2, 3 and
        // counts as a run.
        const int value = cards[i].value == 14 ? 1 : cards[i].value;
        if (value < 1 || value > 13 || !isSuit(cards[i].suit)) return std::nullopt;
        v[i] = value;
    }
    std::sort(v.begin(), v.end());
    const int a = v[0], b = v[1], c = v[2];

    const bool sameSuit = cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit;
    // With the ace low, ace-queen-king sorts as 1, 12, 13 and needs its own test.
    const bool run = c - b == 1 && (b - a == 1 || (a == 1 && b == 12 && c == 13));

    // The order of these tests matters. A trail would also pass the pair test, and 4, 5, 6 of one
    // suit would also pass the colour test.
    if (a == b && b == c) return HandKind::Trail;
    if (run) return sameSuit ? HandKind::PureSequence : HandKind::Sequence;
    if (sameSuit) return HandKind::Colour;
    if (a == b || b == c) return HandKind::Pair;
    return HandKind::HighCard;
}

float meterPercent(HandKind hand) {
    switch (hand) {
        case HandKind::Trail:
            return 100.0f;
        case HandKind::PureSequence:
            return 83.33f;
        case HandKind::Sequence:
            return 66.66f;
        case HandKind::Colour:
            return 49.99f;
        case HandKind::Pair:
            return 33.32f;
        case HandKind::HighCard:
            return 16.67f;
    }
    return 0.0f;
}
