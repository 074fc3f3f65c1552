/*
 * Converts bytes to Base64 text and back. The encoder takes three bytes at a time and pads the
 * tail; the decoder reads four symbols at once where it can and falls back to single symbols
 * around foreign characters. Both rest on kAlphabet, from which the decode table is built at
 * compile time.
 */
#include "net/detail/WireBase64.h"

#include <array>
#include <cstdint>

namespace wire {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its 6-bit value, or to -1 outside the alphabet; "=" is also -1.
constexpr std::array<int8_t, 256> makeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table)
        entry = -1;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = int8_t(i);
    return table;
}

constexpr std::array<int8_t, 256> kDecode = makeDecodeTable();

}  // namespace

std::string base64Encode(const unsigned char* data, size_t size) {
    std::string out;
    // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.resize((size + 2) / 3 * 4);
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        *o++ = kAlphabet[v >> 18];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
        *o++ = kAlphabet[v & 63];
    }
    // One byte left gives two symbols and "==", two bytes give three symbols and "=".
    if (i < size) {
        const bool two = i + 1 < size;
        const uint32_t v = (uint32_t(data[i]) << 16) | (two ? uint32_t(data[i + 1]) << 8 : 0);
        *o++ = kAlphabet[v >> 18];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = two ? kAlphabet[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
    return out;
}

std::string base64Decode(const std::string& text) {
    // An upper bound, with three spare bytes for a partial last group; the final resize trims it
    // to what was written.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    char* o = out.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = in + text.size();
    uint32_t bits = 0;
    int count = 0;
    while (in < end) {
        // Fast path: four symbols of the alphabet in a row, the common case.
        if (count == 0 && end - in >= 4) {
            const int a = kDecode[in[0]], b = kDecode[in[1]], c = kDecode[in[2]],
                      d = kDecode[in[3]];
            // A single -1 makes the combined value negative. The group then goes symbol by symbol,
            // and the fast path resumes only when count is back at 0.
            if ((a | b | c | d) >= 0) {
                const uint32_t v =
                    (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
                *o++ = char(v >> 16);
                *o++ = char(v >> 8);
                *o++ = char(v);
                in += 4;
                continue;
            }
        }
        const unsigned char ch = *in++;
        // Must come before the table test, which would skip "=" like any foreign character.
        if (ch == '=') break;
        const int8_t value = kDecode[ch];
        if (value < 0) continue;
        bits = (bits << 6) | uint32_t(value);
        if (++count == 4) {
            *o++ = char(bits >> 16);
            *o++ = char(bits >> 8);
            *o++ = char(bits);
            bits = 0;
            count = 0;
        }
    }
    // Two symbols hold 12 bits, so one byte and four spare bits: "QQ" gives (16 << 6 | 16) >> 4 =
    // 65, the letter A. Three symbols hold 18 bits, so two bytes and two spare bits.
    if (count == 2) {
        *o++ = char(bits >> 4);
    } else if (count == 3) {
        *o++ = char(bits >> 10);
        *o++ = char(bits >> 2);
    }
    out.resize(size_t(o - out.data()));
    return out;
}

}  // namespace wire
