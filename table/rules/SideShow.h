#pragma once

#include <array>
#include <optional>
#include <string>

#include "table/rules/SeatNumbers.h"

// Who may be asked for a side show, and how its outcome reads. Seats are indexes 0 to 4.

struct SeatInRound {
    bool inRound = false;
    bool packed = true;
    bool blind = true;
};
using RoundSeats = std::array<SeatInRound, kSeatCount>;

// The seat that played just before the local one: searched from the local index - 1 down to 0,
// then from 4 down to the local index + 1; the first seat in the round and not packed.
std::optional<int> previousActiveSeat(int localIndex, const RoundSeats& seats);
// After seeing, the side show is offered only when that seat has seen its cards too.
bool sideShowOfferedAfterSee(int localIndex, const RoundSeats& seats);
// The seat of wire number `seatNumber` sits directly before the local seat (index - 1, or
// seat number 5 before seat index 0).
bool sitsDirectlyBefore(int seatNumber, int localIndex);

struct SideShowOutcome {
    int winner = -1;
    int loser = -1;
};
// "pack" true in a side show's turn event: the requester lost.
SideShowOutcome sideShowOutcome(int requester, int partner, bool requesterLost);
// "You won the sideShow." when the local player won, else the winner's name.
std::string sideShowResultText(bool localWon, const std::string& winnerName);
