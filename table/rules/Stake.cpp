/*
 * Checks and doubles stakes through one helper that widens to 64 bits before multiplying.
 */
#include "table/rules/Stake.h"

#include <algorithm>

namespace {
int64_t twice(int32_t stake) {
    return int64_t{stake} * 2;
}
}  // namespace

bool doublingWithinLimit(int32_t stake, int32_t chaalLimit) {
    return twice(stake) <= chaalLimit;
}

bool doublingAffordable(int32_t stake, int32_t ownChips) {
    return ownChips >= twice(stake);
}

int32_t doubledStake(int32_t stake) {
    // 1,500,000,000 doubles to 3,000,000,000, which is held at 2,147,483,647 before the narrowing
    // cast.
    return static_cast<int32_t>(std::clamp<int64_t>(twice(stake), INT32_MIN, INT32_MAX));
}

int32_t halvedStake(int32_t stake) {
    return stake / 2;
}
