/*
 * Finds named members in rapidjson objects and converts them to plain C++ types. Every reader goes
 * through member() and checks the type before it calls a getter, because rapidjson's getters
 * assert on the wrong type. The output is written only after these checks. Single integers and
 * array elements share toInt, so both follow the same conversion rules.
 */
#include "app/detail/JsonRead.h"

#include <cmath>
#include <limits>

namespace {
bool toInt(const rapidjson::Value& value, int& out) {
    if (value.IsInt()) {
        out = value.GetInt();
        return true;
    }
    if (!value.IsNumber()) return false;
    double number = value.GetDouble();
    if (std::isnan(number)) return false;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    // The limits are tested before the cast, since converting a double outside the range of int is
    // undefined behaviour.
    out = number >= kMax   ? std::numeric_limits<int>::max()
          : number <= kMin ? std::numeric_limits<int>::min()
                           : static_cast<int>(number);
    return true;
}
}  // namespace

namespace JsonRead {

// The result points into the document, so it is valid only while that document lives unchanged.
const rapidjson::Value* member(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

bool readInt(const rapidjson::Value& object, const char* name, int& out) {
    const rapidjson::Value* value = member(object, name);
    return value && toInt(*value, out);
}

bool readNumber(const rapidjson::Value& object, const char* name, double& out) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsNumber()) return false;
    out = value->GetDouble();
    return true;
}

// Text such as "true" is not converted and counts as absent.
bool readBool(const rapidjson::Value& object, const char* name, bool& out) {
    const rapidjson::Value* value = member(object, name);
    if (!value) return false;
    if (value->IsBool()) {
        out = value->GetBool();
        return true;
    }
    if (!value->IsNumber()) return false;
    out = value->GetDouble() != 0;  // some servers send flags as 0 and 1
    return true;
}

bool readText(const rapidjson::Value& object, const char* name, std::string& out) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsString()) return false;
    // Passing the length keeps text that contains a null character whole.
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

// Appends without clearing: reading [1, "x", 2] into a vector holding 9 leaves 9, 1, 2. An empty
// array still returns true.
bool readIntArray(const rapidjson::Value& object, const char* name, std::vector<int>& out) {
    const rapidjson::Value* value = member(object, name);
    if (!value || !value->IsArray()) return false;
    for (const auto& element : value->GetArray()) {
        int number = 0;
        if (toInt(element, number)) out.push_back(number);
    }
    return true;
}

}  // namespace JsonRead
