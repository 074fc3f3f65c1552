#pragma once

#include <vector>

// The deal: three passes over the seats that get cards, in the server's order; each card
// flies a little later than the one before.

constexpr float kFirstCardDelay = 1.0f;
constexpr float kCardDelayStep = 0.18f;
constexpr int kCardsPerSeat = 3;

struct DealtCard {
    int seatIndex = 0;
    int position = 0;  // 0 to 2
    float delay = 0;   // seconds after the deal event
};

// Every card of the deal in dealing order.
std::vector<DealtCard> dealOrder(const std::vector<int>& seatIndexes);
// The see button is offered this long after the deal event.
float seeButtonDelay(int seatsDealt);
