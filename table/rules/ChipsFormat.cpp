#include "table/rules/ChipsFormat.h"

namespace {

// digits[0, whole) "." the next two digits, then the unit.
std::string withPoint(const std::string& digits, size_t whole, const char* unit) {
    return digits.substr(0, whole) + "." + digits.substr(whole, 2) + unit;
}

// The form both variants share, for one to eight digits; longer texts are left to the caller.
std::string shortForm(const std::string& digits) {
    switch (digits.size()) {
        case 4:
        case 5:
            return digits.substr(0, digits.size() - 3) + "," + digits.substr(digits.size() - 3);
        case 6:
            return withPoint(digits, 1, " L");
        case 7:
            return withPoint(digits, 2, " L");
        case 8:
            return withPoint(digits, 1, " Cr");
        default:
            return digits;
    }
}

// The magnitude's digits (the most negative value has no positive twin of its type), and the
// sign to put in front.
std::string digitsOf(int64_t amount, std::string& sign) {
    sign = amount < 0 ? "-" : "";
    const uint64_t magnitude =
        amount < 0 ? ~static_cast<uint64_t>(amount) + 1 : static_cast<uint64_t>(amount);
    return std::to_string(magnitude);
}

}  // namespace

std::string seatChipsFormat(int32_t amount) {
    std::string sign;
    const std::string digits = digitsOf(amount, sign);
    return sign + shortForm(digits);
}

std::string tableChipsFormat(int64_t amount) {
    std::string sign;
    const std::string digits = digitsOf(amount, sign);
    // Crores keep every digit in front of the point, so 214 crores do not read as 21.
    if (digits.size() >= 9) return sign + withPoint(digits, digits.size() - 7, " Cr");
    return sign + shortForm(digits);
}
