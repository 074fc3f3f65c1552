/*
 * Computes a SHA-256 digest from input given in pieces. init sets the starting state, update
 * compresses full blocks through transform and keeps the remainder in _block, and final pads that
 * remainder and writes the digest. Between calls _h carries the running state and _totalLength the
 * byte count that the padding needs. After final the state is used up, so init must run before
 * another message.
 */
#include "net/detail/Sha256.h"

#include <cstring>

namespace {

// transform adds one word per round, by index, so both the values and their order determine the
// digest.
constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31, as a shift by 32 is undefined for n = 0. The calls below use fixed
// counts from 2 to 25.
inline uint32_t rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

inline uint32_t loadBigEndian(const unsigned char* p) {
    // The first byte is widened to unsigned before its shift, because 0x80 << 24 does not fit a
    // signed int. Bytes 01 02 03 04 give 0x01020304 on any host byte order.
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

inline void storeBigEndian(uint32_t x, unsigned char* p) {
    p[0] = static_cast<unsigned char>(x >> 24);
    p[1] = static_cast<unsigned char>(x >> 16);
    p[2] = static_cast<unsigned char>(x >> 8);
    p[3] = static_cast<unsigned char>(x);
}

}  // namespace

void SHA256::init() {
    static constexpr uint32_t kInitial[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::memcpy(_h, kInitial, sizeof(_h));
    // The buffer itself needs no clearing, as only its first _blockLength bytes count.
    _blockLength = 0;
    _totalLength = 0;
}

// Works on _h alone and leaves the buffer and both lengths to its callers. A blockCount of 0
// changes nothing, which update relies on for short input.
void SHA256::transform(const unsigned char* message, unsigned int blockCount) {
    uint32_t w[64];
    for (unsigned int b = 0; b < blockCount; ++b) {
        const unsigned char* block = message + static_cast<size_t>(b) * kBlockSize;
        for (int i = 0; i < 16; ++i)
            w[i] = loadBigEndian(block + 4 * i);
        // Each word depends on words up to 16 places back, so the schedule must be filled in
        // ascending order. The sums are meant to wrap at 32 bits.
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = _h[0], bb = _h[1], c = _h[2], d = _h[3], e = _h[4], f = _h[5], g = _h[6],
                 h = _h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) +
                                ((e & f) ^ (~e & g)) + kRound[i] + w[i];
            const uint32_t t2 =
                (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c));
            // The order matters: each variable takes its neighbour's old value before that
            // neighbour is overwritten. Both sums were therefore computed first.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = bb;
            bb = a;
            a = t1 + t2;
        }
        // The result is added to the state the block started from, and the next block continues
        // from that sum.
        _h[0] += a;
        _h[1] += bb;
        _h[2] += c;
        _h[3] += d;
        _h[4] += e;
        _h[5] += f;
        _h[6] += g;
        _h[7] += h;
    }
}

void SHA256::update(const unsigned char* message, unsigned int length) {
    // Counted before length is reduced below, so the total covers buffered bytes too.
    _totalLength += length;
    // Top up a partial block first, then compress whole blocks straight from the input.
    if (_blockLength > 0) {
        const unsigned int take =
            length < kBlockSize - _blockLength ? length : kBlockSize - _blockLength;
        std::memcpy(_block + _blockLength, message, take);
        _blockLength += take;
        message += take;
        length -= take;
        // The block is still partial. Going on would copy over the start of _block and lose the
        // bytes held there.
        if (_blockLength < kBlockSize) return;
        transform(_block, 1);
        _blockLength = 0;
    }
    const unsigned int whole = length / kBlockSize;
    transform(message, whole);
    const unsigned int rest = length % kBlockSize;
    // With 60 bytes held and 10 arriving, 4 complete the block above and 6 are stored here. The
    // remainder is below 64, so update never leaves a full block waiting.
    std::memcpy(_block, message + static_cast<size_t>(whole) * kBlockSize, rest);
    _blockLength = rest;
}

void SHA256::final(unsigned char* digest) {
    const uint64_t bitLength = _totalLength * 8;
    // One 0x80 byte, zeros up to 56 mod 64, then the 64-bit length: one or two blocks.
    const unsigned int blocks = (_blockLength + 9 > kBlockSize) ? 2 : 1;
    // A remainder of 55 bytes pads within one block (55 + 9 = 64); 56 needs a second, for which
    // _block has double size. The zeros go in first, since their range includes the byte that
    // receives 0x80.
    std::memset(_block + _blockLength, 0, blocks * kBlockSize - _blockLength);
    _block[_blockLength] = 0x80;
    unsigned char* lengthAt = _block + blocks * kBlockSize - 8;
    // The length fills the last eight bytes, high word first.
    storeBigEndian(static_cast<uint32_t>(bitLength >> 32), lengthAt);
    storeBigEndian(static_cast<uint32_t>(bitLength), lengthAt + 4);
    transform(_block, blocks);
    for (int i = 0; i < 8; ++i)
        storeBigEndian(_h[i], digest + 4 * i);
}

std::string sha256(std::string input) {
    unsigned char digest[SHA256::kDigestSize];
    SHA256 hash;
    hash.init();
    hash.update(reinterpret_cast<const unsigned char*>(input.data()),
                static_cast<unsigned int>(input.size()));
    hash.final(digest);
    static const char kHex[] = "0123456789abcdef";
    std::string out(2 * SHA256::kDigestSize, '0');
    for (unsigned int i = 0; i < SHA256::kDigestSize; ++i) {
        // The high half comes first: byte 0xAF is written as "af".
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    return out;
}
