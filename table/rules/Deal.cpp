/*
 * Turns the seats to deal to into timed cards, and times the see button.
 */
#include "table/rules/Deal.h"

std::vector<DealtCard> dealOrder(const std::vector<int>& seatIndexes) {
    std::vector<DealtCard> cards;
    cards.reserve(seatIndexes.size() * kCardsPerSeat);
    for (int position = 0; position < kCardsPerSeat; ++position) {
        for (int seat : seatIndexes) {
            // Seats {3, 1} get their first cards at 1.0 and 1.18 s, their second at 1.36 and 1.54.
            const float delay = kFirstCardDelay + kCardDelayStep * static_cast<float>(cards.size());
            cards.push_back({seat, position, delay});
        }
    }
    return cards;
}

float seeButtonDelay(int seatsDealt) {
    // Five seats give 2 + 5 * 0.18 = 2.9 s.
    return 2 + kCardDelayStep * static_cast<float>(seatsDealt);
}
