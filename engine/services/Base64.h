#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// RFC 4648 Base64 with the standard alphabet and "=" padding, no line breaks.
std::string base64Encode(const uint8_t* data, size_t size);
std::string base64Encode(const std::vector<uint8_t>& bytes);
std::string base64Encode(const std::string& bytes);

// Strict decoding: the length must be a multiple of four, padding only at the end, no
// characters outside the alphabet and no non-zero bits after the last symbol. Returns
// nothing for text that breaks any of these rules.
std::optional<std::vector<uint8_t>> base64Decode(const std::string& text);

// The same, into a string of bytes.
std::optional<std::string> base64DecodeToString(const std::string& text);

}  // namespace engine
