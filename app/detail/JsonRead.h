#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

// Typed reads of one member of a server object. A member that is missing or of another type
// counts as absent: the read returns false and leaves `out` as it was, so a malformed reply
// can skip a value but never crash the reader.
namespace JsonRead {

const rapidjson::Value* member(const rapidjson::Value& object, const char* name);
// Integers; a whole double is accepted, values beyond 32 bits are clamped.
bool readInt(const rapidjson::Value& object, const char* name, int& out);
bool readNumber(const rapidjson::Value& object, const char* name, double& out);
// A bool, or a number read as "not zero".
bool readBool(const rapidjson::Value& object, const char* name, bool& out);
bool readText(const rapidjson::Value& object, const char* name, std::string& out);
// An array of integers, element by element; elements of other types are skipped.
bool readIntArray(const rapidjson::Value& object, const char* name, std::vector<int>& out);

}  // namespace JsonRead
