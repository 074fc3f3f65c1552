#include "table/rules/NameFormat.h"

namespace {

// Byte offsets where each UTF-8 code point starts; continuation bytes (10xxxxxx) start none.
bool startsCodePoint(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

std::string cutName(const std::string& name, size_t keep, size_t cutFrom, const std::string& tail) {
    size_t count = 0;
    size_t keepEnd = name.size();
    for (size_t i = 0; i < name.size(); ++i) {
        if (!startsCodePoint(static_cast<unsigned char>(name[i]))) continue;
        if (count == keep) keepEnd = i;
        ++count;
    }
    if (count < cutFrom) return name;
    return name.substr(0, keepEnd) + tail;
}
