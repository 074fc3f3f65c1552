#pragma once

#include <cstdint>

// XXTEA (corrected block TEA) with a trailing plain-text length word, as the game server
// speaks it. Keys shorter than 16 bytes are zero-padded, longer ones cut to 16 bytes.
//
// Both return a buffer allocated with new[] that the caller frees with delete[]; it holds
// *outLength bytes plus one zero byte, so it reads as C text. xxtea_decrypt returns nullptr
// and *outLength 0 when the length word is out of range (a single-word input always is).
unsigned char* xxtea_encrypt(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength);
unsigned char* xxtea_decrypt(const unsigned char* data, uint32_t length, const unsigned char* key,
                             uint32_t keyLength, uint32_t* outLength);
