/*
 * Reads parsed JSON without ever failing: member gives a pointer or null, and the converters take
 * either, so lookups can be nested without checks between them. The pointers refer into the parsed
 * document and must not outlive it.
 */
#include "net/detail/JsonRead.h"

#include <limits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace json {

const Value* member(const Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string asString(const Value* value) {
    if (!value || !value->IsString()) return {};
    return std::string(value->GetString(), value->GetStringLength());
}

int32_t asInt(const Value* value) {
    if (!value || !value->IsNumber()) return 0;
    if (value->IsInt()) return value->GetInt();
    // JSON has no NaN or infinity, so every other number compares.
    const double number = value->GetDouble();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The limits are tested before the cast, since casting a double outside the range of int32_t
    // is undefined. 3000000000 becomes 2147483647, and -2.7 passes both tests and becomes -2.
    if (number >= kMax) return kMax;
    if (number <= kMin) return kMin;
    return static_cast<int32_t>(number);
}

bool asBool(const Value* value) {
    return value && value->IsBool() && value->GetBool();
}

double asDouble(const Value* value) {
    return value && value->IsNumber() ? value->GetDouble() : 0.0;
}

std::string asText(const Value* value) {
    if (!value || value->IsNull() || value->IsObject() || value->IsArray()) return {};
    // Strings must leave before the writer below, which would add quotes and escapes to them.
    if (value->IsString()) return asString(value);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value->Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::vector<int32_t> asIntArray(const Value* value) {
    std::vector<int32_t> out;
    if (!value || !value->IsArray()) return out;
    for (const Value& element : value->GetArray())
        out.push_back(asInt(&element));
    return out;
}

std::vector<std::string> asStringArray(const Value* value) {
    std::vector<std::string> out;
    if (!value || !value->IsArray()) return out;
    for (const Value& element : value->GetArray())
        out.push_back(asString(&element));
    return out;
}

}  // namespace json
