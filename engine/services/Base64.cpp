/*
 * Converts bytes to Base64 text and back, three bytes to four symbols at a time, through a 24-bit
 * group held in a uint32_t. The encoder overloads all end in the pointer version, and
 * base64DecodeToString() wraps base64Decode(). Decoding gives up at the first bad symbol or group,
 * so a caller gets the whole result or none of it.
 */
#include "engine/services/Base64.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int symbolValue(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64Encode(const uint8_t* data, size_t size) {
    std::string out;
    // Each started group of three costs four symbols: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
        uint32_t v = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = size - i;
    if (rest > 0) {
        // Missing bytes count as zero. A lone "M" is 0x4D0000, giving 19 and 16, so "TQ==".
        uint32_t v = uint32_t(data[i]) << 16;
        if (rest == 2) v |= uint32_t(data[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64Encode(const std::vector<uint8_t>& bytes) {
    return base64Encode(bytes.data(), bytes.size());
}

std::string base64Encode(const std::string& bytes) {
    return base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<uint8_t>> base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        // Padding is recognised in the last group only; elsewhere "=" reaches symbolValue(), which
        // returns -1 and fails the text.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        uint32_t v = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            int s = symbolValue(static_cast<unsigned char>(text[i + k]));
            if (s < 0) return std::nullopt;
            v |= uint32_t(s) << (18 - 6 * k);
        }
        // Bits below the last full byte must be zero, or two texts would decode alike.
        if ((padding == 1 && (v & 0xFF)) || (padding == 2 && (v & 0xFFFF))) return std::nullopt;
        // "TQ==" yields one byte, 0x4D. "TR==" would give 0x4D1000 and has already been refused
        // for its low bits.
        out.push_back(uint8_t(v >> 16));
        if (padding < 2) out.push_back(uint8_t(v >> 8));
        if (padding < 1) out.push_back(uint8_t(v));
    }
    return out;
}

std::optional<std::string> base64DecodeToString(const std::string& text) {
    auto bytes = base64Decode(text);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
