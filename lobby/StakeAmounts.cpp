/*
 * Plain integer arithmetic on stakes, widened to 64 bits before the multiplications and the
 * affordability sum.
 */
#include "lobby/StakeAmounts.h"

namespace stake {

int64_t privatePotLimit(int boot) {
    return static_cast<int64_t>(boot) * 1024;
}

int64_t privateMaxBet(int boot) {
    return static_cast<int64_t>(boot) * 128;
}

bool canAffordPrivate(int ownChips, int boot) {
    return ownChips >= boot;
}

int tournamentEntryFee(int buyIn) {
    // Division drops the remainder: 1010 gives 40, and a buy-in below 25 has no fee.
    return buyIn / 25;
}

int64_t tournamentWinAmount(int buyIn) {
    return static_cast<int64_t>(buyIn) * 5;
}

bool canAffordTournament(int ownChips, int buyIn) {
    return ownChips >= static_cast<int64_t>(buyIn) + tournamentEntryFee(buyIn);
}

}  // namespace stake
