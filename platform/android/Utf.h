#pragma once

#include <string>

// UTF-8 and UTF-16 conversions for texts crossing into Java. Malformed input (bad or
// overlong sequences, lone surrogates, code points past U+10FFFF) becomes U+FFFD.
namespace Utf {
std::u16string utf8ToUtf16(const std::string& utf8);
std::string utf16ToUtf8(const std::u16string& utf16);
}  // namespace Utf
