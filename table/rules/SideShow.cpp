/*
 * Walks backwards from the local seat to find the side show partner, and puts the outcome into
 * order and words.
 */
#include "table/rules/SideShow.h"

std::optional<int> previousActiveSeat(int localIndex, const RoundSeats& seats) {
    if (!isSeatIndex(localIndex)) return std::nullopt;
    // Four steps visit each other seat once and never the local one: from index 1 they go 0, 4, 3,
    // 2.
    for (int step = 1; step < kSeatCount; ++step) {
        const int index = (localIndex - step + kSeatCount) % kSeatCount;
        if (seats[index].inRound && !seats[index].packed) return index;
    }
    return std::nullopt;
}

bool sideShowOfferedAfterSee(int localIndex, const RoundSeats& seats) {
    const std::optional<int> previous = previousActiveSeat(localIndex, seats);
    return previous && !seats[*previous].blind;
}

bool sitsDirectlyBefore(int seatNumber, int localIndex) {
    if (!isSeatIndex(localIndex)) return false;
    // An index equals the wire number of the seat before it: index 3 is number 4, and number 3
    // precedes it. Only index 0 has to wrap.
    return seatNumber == (localIndex == 0 ? kSeatCount : localIndex);
}

SideShowOutcome sideShowOutcome(int requester, int partner, bool requesterLost) {
    return requesterLost ? SideShowOutcome{partner, requester}
                         : SideShowOutcome{requester, partner};
}

std::string sideShowResultText(bool localWon, const std::string& winnerName) {
    return (localWon ? std::string("You") : winnerName) + " won the sideShow.";
}
