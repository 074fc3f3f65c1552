#pragma once

#include <string>
#include <vector>

// The IP-to-country service answers fields separated by ";" (status, two-letter code,
// three-letter code, name). An empty text between two separators is an empty field.
std::vector<std::string> splitFields(const std::string& text, char separator);

// The second field, the two-letter country code; "" when the reply has fewer fields.
std::string countryCodeOf(const std::string& reply);
