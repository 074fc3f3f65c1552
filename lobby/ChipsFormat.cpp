#include "lobby/ChipsFormat.h"

namespace {

// The last three digits, then pairs: 12,34,56,789.
std::string indianGrouping(const std::string& digits) {
    std::string out;
    const size_t length = digits.size();
    for (size_t i = 0; i < length; ++i) {
        const size_t left = length - i;  // digits from here to the end
        if (i > 0 && left >= 3 && (left == 3 || (left - 3) % 2 == 0)) out += ',';
        out += digits[i];
    }
    return out;
}

// Whole units of 10^`exponent` (at least one digit), ".", the next two digits, the unit.
std::string shortUnit(const std::string& digits, size_t exponent, const char* unit) {
    const size_t whole = digits.size() - exponent;
    return digits.substr(0, whole) + "." + digits.substr(whole, 2) + " " + unit;
}

}  // namespace

std::string chipsFormat(bool grouped, int value) {
    return chipsFormat(grouped, static_cast<int64_t>(value));
}

std::string chipsFormat(bool grouped, int64_t value) {
    // Unsigned first: the size of the smallest value does not fit its own type.
    const uint64_t size = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
    const std::string digits = std::to_string(size);
    const char* sign = value < 0 ? "-" : "";
    if (grouped || digits.size() <= 5) return sign + indianGrouping(digits);
    if (digits.size() <= 7) return sign + shortUnit(digits, 5, "L");
    return sign + shortUnit(digits, 7, "Cr");
}
