#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace utf8 {

// Code points of well-formed UTF-8; malformed bytes (stray continuations, overlong forms,
// surrogates, values past U+10FFFF, cut sequences) are dropped, never guessed at.
std::vector<char32_t> decode(std::string_view text);
std::string encode(char32_t codePoint);
std::string encode(const std::vector<char32_t>& codePoints);

// The same text with every malformed byte removed.
std::string sanitize(std::string_view text);

// Number of code points after sanitising.
std::size_t length(std::string_view text);

// Removes the last code point of well-formed text; no-op on an empty text.
void popBack(std::string& text);

// The first `maxCodePoints` code points of well-formed text.
std::string truncate(std::string_view text, std::size_t maxCodePoints);

// Simple one-to-one case mapping for Latin (ASCII, Latin-1, Latin Extended-A), Greek and
// Cyrillic; other code points are returned unchanged.
char32_t toUpper(char32_t c);

}  // namespace utf8
}  // namespace engine
