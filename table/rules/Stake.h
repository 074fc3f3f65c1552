#pragma once

#include <cstdint>

// The local player's stake for the next blind or chaal, and the one-step doubling the client
// allows: twice the stake must be within the table's chaal limit and the player's own chips.
// Worked out in 64 bits, so a large stake never wraps.

// The turn event leaves the plus button on only when this holds.
bool doublingWithinLimit(int32_t stake, int32_t chaalLimit);
// The plus button doubles only when this holds.
bool doublingAffordable(int32_t stake, int32_t ownChips);
// Twice the stake (plus, and seeing the cards), held at the largest 32-bit amount.
int32_t doubledStake(int32_t stake);
// Back from a doubling (minus): half, whole chips.
int32_t halvedStake(int32_t stake);
