/*
 * Converts between UTF-8 and code points, with one strict reader, readOne, behind the passes that
 * go forward through a text. decode drops what the reader rejects and encode writes each code
 * point in its shortest form, so chaining the two leaves only well-formed UTF-8. popBack works on
 * raw bytes from the end instead, and toUpper maps single code points by their Unicode ranges.
 */
#include "engine/ui/detail/Utf8.h"

namespace engine {
namespace utf8 {
namespace {

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Reads one code point at `i`; returns its byte length, or 0 when the bytes there are malformed.
std::size_t readOne(std::string_view text, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t size = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; anything below it is an overlong form, such
    // as C0 80 for 0.
    char32_t minimum = 0;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        size = 2, value = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        size = 3, value = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        size = 4, value = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + size > text.size()) return 0;
    for (std::size_t k = 1; k < size; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(b)) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 2, 0x82, 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return size;
}

}  // namespace

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t n = readOne(text, i, c);
        if (n == 0) {
            // Only one byte is skipped, so a good character right after a broken lead byte
            // survives: E2 41 still gives "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += n;
    }
    return out;
}

std::string encode(char32_t c) {
    std::string out;
    // Values that UTF-8 cannot carry become U+FFFD, the replacement character; decode never yields
    // such values.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    for (char32_t c : codePoints)
        out += encode(c);
    return out;
}

std::string sanitize(std::string_view text) {
    return encode(decode(text));
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

void popBack(std::string& text) {
    // Continuation bytes go first, up to and including the lead or ASCII byte before them.
    while (!text.empty()) {
        const auto b = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!isContinuation(b)) return;
    }
}

std::string truncate(std::string_view text, std::size_t maxCodePoints) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < text.size() && count < maxCodePoints; ++count) {
        char32_t c = 0;
        const std::size_t n = readOne(text, i, c);
        // A malformed byte counts as one code point here and is copied, unlike in length.
        i += n == 0 ? 1 : n;
    }
    return std::string(text.substr(0, i));
}

char32_t toUpper(char32_t c) {
    // For blocks where the capital is even and its small letter the next odd value: 0x101 gives
    // 0x100.
    auto pairedOddLower = [](char32_t v) { return (v & 1) ? v - 1 : v; };
    // For blocks where it is the other way round: 0x13A gives 0x139.
    auto pairedEvenLower = [](char32_t v) { return (v & 1) ? v : v - 1; };
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, which sits among the letters but has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x137) return pairedOddLower(c);
    if (c >= 0x139 && c <= 0x148) return pairedEvenLower(c);
    if (c >= 0x14A && c <= 0x177) return pairedOddLower(c);
    if (c >= 0x179 && c <= 0x17E) return pairedEvenLower(c);
    // Tested before the range below, which would turn it into the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return c - 32;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c >= 0x3CD && c <= 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return pairedOddLower(c);
    if (c >= 0x4C1 && c <= 0x4CE) return pairedEvenLower(c);
    if (c == 0x4CF) return 0x4C0;
    return c;
}

}  // namespace utf8
}  // namespace engine
