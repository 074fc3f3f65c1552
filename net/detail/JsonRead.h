#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

// Type-safe reads of server JSON, one rule for every reader of the game: a member is looked
// up only on an object; a value of another type than expected reads as that type's default
// (empty, false, 0); a number read as an integer is truncated towards zero and clamped to
// the 32-bit range. No server text can trip RapidJSON's own type assertions.
namespace json {

using Value = rapidjson::Value;

// The member `key` of `object`, or nullptr when `object` is not an object or lacks it.
const Value* member(const Value& object, const char* key);
inline const Value* member(const Value* object, const char* key) {
    return object ? member(*object, key) : nullptr;
}
inline bool has(const Value& object, const char* key) {
    return member(object, key) != nullptr;
}
inline bool has(const Value* object, const char* key) {
    return member(object, key) != nullptr;
}

std::string asString(const Value* value);
int32_t asInt(const Value* value);
bool asBool(const Value* value);
double asDouble(const Value* value);
// Any scalar as text, as the room properties keep them: strings as they are, numbers and
// truth values in their JSON form; null, arrays and objects as the empty text.
std::string asText(const Value* value);
// Every element by the rule above (so positions are kept); not an array: empty.
std::vector<int32_t> asIntArray(const Value* value);
std::vector<std::string> asStringArray(const Value* value);

// Assign only when the member is present (a missing member keeps the caller's default).
inline void read(const Value& object, const char* key, std::string& out) {
    if (const Value* v = member(object, key)) out = asString(v);
}
inline void read(const Value& object, const char* key, int32_t& out) {
    if (const Value* v = member(object, key)) out = asInt(v);
}
inline void read(const Value& object, const char* key, bool& out) {
    if (const Value* v = member(object, key)) out = asBool(v);
}

// Assign only when the member is there with the expected type, and say whether it was: for
// readers that act on a field only when the server sent it.
inline bool readIfNumber(const Value& object, const char* key, int32_t& out) {
    const Value* v = member(object, key);
    if (!v || !v->IsNumber()) return false;
    out = asInt(v);
    return true;
}
inline bool readIfBool(const Value& object, const char* key, bool& out) {
    const Value* v = member(object, key);
    if (!v || !v->IsBool()) return false;
    out = v->GetBool();
    return true;
}
inline bool readIfDouble(const Value& object, const char* key, double& out) {
    const Value* v = member(object, key);
    if (!v || !v->IsNumber()) return false;
    out = v->GetDouble();
    return true;
}
inline bool readIfString(const Value& object, const char* key, std::string& out) {
    const Value* v = member(object, key);
    if (!v || !v->IsString()) return false;
    out = asString(v);
    return true;
}

}  // namespace json
