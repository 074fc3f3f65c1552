/*
 * Encrypts and decrypts byte buffers by running XXTEA over an array of 32-bit words. Both
 * directions follow one path: data and key are packed into little-endian words, the array is
 * transformed in place, and the result is unpacked into a new buffer. Encryption adds the byte
 * length as a last word and encrypts it with the data. Decryption reads that word back to cut off
 * the padding and to refuse results whose length cannot fit.
 */
#include "net/detail/Xxtea.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;

constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// Bytes to little-endian words, the last one zero-padded.
std::vector<uint32_t> toWords(const unsigned char* data, uint32_t length, bool appendLength) {
    // Widened before the + 3 so that a length near the 32-bit limit cannot wrap. Five bytes give
    // (5 + 3) / 4 = 2 words, or 3 with the length word.
    const size_t count = (static_cast<size_t>(length) + 3) / 4;
    std::vector<uint32_t> words(count + (appendLength ? 1 : 0), 0);
    if (kLittleEndian) {
        if (length > 0) std::memcpy(words.data(), data, length);
    } else {
        for (uint32_t i = 0; i < length; ++i) {
            words[i >> 2] |= static_cast<uint32_t>(data[i]) << ((i & 3) << 3);
        }
    }
    if (appendLength) words[count] = length;
    return words;
}

void keyWords(const unsigned char* key, uint32_t keyLength, uint32_t k[4]) {
    unsigned char padded[16] = {0};
    std::memcpy(padded, key, keyLength < 16 ? keyLength : 16);
    for (int i = 0; i < 4; ++i) {
        // The top byte is cast first because a plain int shifted by 24 could run into its sign
        // bit.
        k[i] = padded[4 * i] | (padded[4 * i + 1] << 8) | (padded[4 * i + 2] << 16) |
               (static_cast<uint32_t>(padded[4 * i + 3]) << 24);
    }
}

unsigned char* toBytes(const uint32_t* words, uint32_t byteCount) {
    auto* out = new unsigned char[static_cast<size_t>(byteCount) + 1];
    if (kLittleEndian) {
        if (byteCount > 0) std::memcpy(out, words, byteCount);
    } else {
        for (uint32_t i = 0; i < byteCount; ++i) {
            out[i] = static_cast<unsigned char>(words[i >> 2] >> ((i & 3) << 3));
        }
    }
    out[byteCount] = 0;
    return out;
}

inline uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e,
                    const uint32_t k[4]) {
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void encryptWords(uint32_t* v, uint32_t n, const uint32_t k[4]) {
    if (n < 2) return;
    uint32_t z = v[n - 1], y, sum = 0;
    // Short arrays get more rounds: 32 for n = 2, down to 6 from n = 53 on.
    for (uint32_t q = 6 + 52 / n; q > 0; --q) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += mix(sum, y, z, p, e, k);
        }
        // p is n - 1 here. The last word's right neighbour is the first word, already changed in
        // this round.
        y = v[0];
        z = v[n - 1] += mix(sum, y, z, p, e, k);
    }
}

void decryptWords(uint32_t* v, uint32_t n, const uint32_t k[4]) {
    if (n < 2) return;
    uint32_t y = v[0], z;
    // Starts at the sum encryption ended with and counts back to zero. The words are also visited
    // in reverse, so each mix sees the same neighbours as it did during encryption.
    uint32_t sum = (6 + 52 / n) * kDelta;
    while (sum != 0) {
        const uint32_t e = (sum >> 2) & 3;
        uint32_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= mix(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= mix(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

}  // namespace

unsigned char* xxtea_encrypt(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength) {
    std::vector<uint32_t> v = toWords(data, length, true);
    uint32_t k[4];
    keyWords(key, keyLength, k);
    const auto n = static_cast<uint32_t>(v.size());
    encryptWords(v.data(), n, k);
    *outLength = n * 4;
    return toBytes(v.data(), n * 4);
}

unsigned char* xxtea_decrypt(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength) {
    *outLength = 0;
    std::vector<uint32_t> v = toWords(data, length, false);
    const auto n = static_cast<uint32_t>(v.size());
    if (n == 0) return nullptr;
    uint32_t k[4];
    keyWords(key, keyLength, k);
    decryptWords(v.data(), n, k);
    // With n = 3 the accepted lengths are 5 to 8, those that need exactly two data words. The
    // upper bound also keeps toBytes from reading past the data words.
    const uint32_t m = v[n - 1];
    // Unsigned on purpose: for n == 1 the lower bound wraps and rejects every value.
    const uint32_t lower = 4 * n - 7, upper = 4 * n - 4;
    if (m < lower || m > upper) return nullptr;
    *outLength = m;
    return toBytes(v.data(), m);
}
