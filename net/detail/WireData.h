#pragma once

#include <map>
#include <string>

#include <picojson.h>

namespace wire {

// The data object of a request. picojson keeps members in a sorted map and writes them in
// byte order of their names, which is the member order the server expects.
using Data = picojson::object;

inline picojson::value text(const std::string& s) {
    return picojson::value(s);
}
picojson::value number(int value);          // "%d" as a JSON string
picojson::value truth(bool value);          // "true" / "false" as a JSON string
picojson::value wholeNumber(double value);  // "%.0lf" as a JSON string
picojson::value object(const std::map<std::string, std::string>& members);

// Compact picojson text: no whitespace, sorted members, picojson's string escaping.
std::string dataText(Data data);

}  // namespace wire
