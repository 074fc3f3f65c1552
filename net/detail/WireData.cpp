/*
 * Makes the values of a request's data object and serializes it. Numbers and truth values become
 * JSON strings, so number(5) is written as "5" with its quotes.
 */
#include "net/detail/WireData.h"

#include <cstdio>
#include <iterator>
#include <utility>

namespace wire {

picojson::value number(int value) {
    // The longest int, -2147483648, needs 11 characters and the terminating NUL.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return picojson::value(std::string(buffer));
}

picojson::value truth(bool value) {
    return picojson::value(std::string(value ? "true" : "false"));
}

picojson::value wholeNumber(double value) {
    char buffer[400];  // room for the largest double written without exponent
    // Fractions are rounded, not cut off: 2.7 is written as "3".
    std::snprintf(buffer, sizeof buffer, "%.0lf", value);
    return picojson::value(std::string(buffer));
}

picojson::value object(const std::map<std::string, std::string>& members) {
    Data data;
    for (const auto& [name, value] : members)
        data.emplace(name, picojson::value(value));
    return picojson::value(std::move(data));
}

std::string dataText(Data data) {
    // Moving the members in avoids copying the whole map.
    const picojson::value value(std::move(data));
    std::string out;
    out.reserve(256);
    value.serialize(std::back_inserter(out));
    return out;
}

}  // namespace wire
