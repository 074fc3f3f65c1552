#pragma once

#include <cstddef>
#include <string>

namespace wire {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string base64Encode(const unsigned char* data, size_t size);

// The server-text reading: every character outside the alphabet is skipped and decoding
// ends at the first "=", so quotes or line breaks around a received text do no harm.
// A dangling single symbol at the end carries no whole byte and is dropped.
std::string base64Decode(const std::string& text);

}  // namespace wire
