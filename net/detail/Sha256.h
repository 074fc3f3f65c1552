#pragma once

#include <cstdint>
#include <string>

// Plain SHA-256 (FIPS 180-4). Feed bytes with update in any pieces, then final.
class SHA256 {
  public:
    static constexpr unsigned int kDigestSize = 32;
    static constexpr unsigned int kBlockSize = 64;

    SHA256() { init(); }
    void init();
    void update(const unsigned char* message, unsigned int length);
    void final(unsigned char* digest);
    // Compresses whole 64-byte blocks into the state.
    void transform(const unsigned char* message, unsigned int blockCount);

  private:
    unsigned char _block[2 * kBlockSize];
    unsigned int _blockLength = 0;
    uint64_t _totalLength = 0;
    uint32_t _h[8];
};

// The digest of `input` as 64 lower-case hexadecimal characters.
std::string sha256(std::string input);
