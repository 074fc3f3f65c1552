#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/HttpClient.h"

// The IP-to-country service answers fields separated by ";" (status, two-letter code,
// three-letter code, name). An empty text between two separators is an empty field.
std::vector<std::string> splitFields(const std::string& text, char separator);

// The second field, the two-letter country code; "" when the reply has fewer fields.
std::string countryCodeOf(const std::string& reply);

// The internet check of the login screens: a plain GET of "/self" at the IP-to-country
// service's address (a setting). `done` runs on the main thread with the reply.
engine::network::HttpRequestId askCountry(
    std::function<void(engine::network::HttpClient*, engine::network::HttpResponse&)> done);
