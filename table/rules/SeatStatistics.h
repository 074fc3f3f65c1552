#pragma once

#include <cstdint>
#include <string>

// The texts of a profile card's statistics, in the table's amount form.
namespace statistics {

std::string handsWonText(int32_t won, int32_t played);
std::string chipsText(int32_t chips);
// "Chips Won: ₹ …", or "Chips Lost: ₹ …" with the loss as a positive amount.
std::string chipsWonText(int32_t chipsWon);

}  // namespace statistics
