#include "table/rules/SeatStatistics.h"

#include <climits>

#include "table/rules/ChipsFormat.h"

namespace statistics {

std::string handsWonText(int32_t won, int32_t played) {
    return "Hands Won: " + std::to_string(won) + "/" + std::to_string(played);
}

std::string chipsText(int32_t chips) {
    return "Chips: ₹ " + tableChipsFormat(chips);
}

std::string chipsWonText(int32_t chipsWon) {
    if (chipsWon >= 0) return "Chips Won: ₹ " + tableChipsFormat(chipsWon);
    // The largest loss has no positive 32-bit twin; it reads as the largest amount.
    const int32_t lost = chipsWon == INT32_MIN ? INT32_MAX : -chipsWon;
    return "Chips Lost: ₹ " + tableChipsFormat(lost);
}

}  // namespace statistics
