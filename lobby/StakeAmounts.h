#pragma once

#include <cstdint>

// Amounts that follow from a chosen private boot or tournament buy-in, and whether the own
// chips pay for it. The products pass the 32-bit range for large boots, so they are 64-bit.
namespace stake {

constexpr int kPrivateBlinds = 4;

int64_t privatePotLimit(int boot);  // 1024 boots
int64_t privateMaxBet(int boot);    // 128 boots
bool canAffordPrivate(int ownChips, int boot);

int tournamentEntryFee(int buyIn);       // buy-in / 25
int64_t tournamentWinAmount(int buyIn);  // 5 buy-ins
// The buy-in and its entry fee.
bool canAffordTournament(int ownChips, int buyIn);

}  // namespace stake
