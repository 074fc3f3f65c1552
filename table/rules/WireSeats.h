#pragma once

#include <vector>

#include <rapidjson/document.h>

// The seat indexes of an array of wire seat numbers (1 to 5) in `object`'s member `name`, in
// order; entries outside 1 to 5 or not numbers are dropped, each with one log line.
std::vector<int> seatIndexesFromWire(const rapidjson::Value& object, const char* name);
