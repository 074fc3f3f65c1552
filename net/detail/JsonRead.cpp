#include "net/detail/JsonRead.h"

#include <cstdio>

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
    return value && value->IsInt() ? value->GetInt() : 0;
}

bool asBool(const Value* value) {
    return value && value->IsBool() && value->GetBool();
}

double asDouble(const Value* value) {
    return value && value->IsNumber() ? value->GetDouble() : 0.0;
}

std::string asText(const Value* value) {
    if (!value || value->IsNull() || value->IsObject() || value->IsArray()) return {};
    if (value->IsString()) return asString(value);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value->Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace json
