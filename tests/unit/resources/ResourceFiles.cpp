/*
 * Gives the resource tests their folders, the parsed manifest and small readers for PNG and MP3
 * bytes. The folders come from environment variables, and the manifest's path is built on the
 * source folder. The readers work on bytes already loaded by readBytes and report bad input
 * through their result, valid false or -1, so the calling test decides how to fail.
 */
#include "ResourceFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string resourcesDir() {
    const char* dir = std::getenv("ZARNOVI_RESOURCES");
    // Building a std::string from a null pointer is undefined, so an unset variable is turned into
    // an empty string first.
    return dir ? dir : "";
}

std::string sourceDir() {
    const char* dir = std::getenv("ZARNOVI_SOURCE_DIR");
    return dir ? dir : "";
}

const artgen::Manifest& projectManifest() {
    // Parsed on the first call and kept until the program ends, so the Asset pointers tests take
    // from it stay usable.
    static const artgen::Manifest manifest =
        artgen::loadManifest(sourceDir() + "/tools/artgen/assets.txt");
    return manifest;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    // A file that cannot be opened gives an empty vector, which the readers below then reject.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PngInfo readPngHeader(const std::vector<uint8_t>& b) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PngInfo info;
    // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum. This check makes the fixed offsets below valid.
    if (b.size() < 33 || !std::equal(kSignature, kSignature + 8, b.begin())) return info;
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR") return info;
    auto be32 = [&](size_t at) {
        return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]);
    };
    info.width = be32(16);
    info.height = be32(20);
    info.colourType = b[25];
    info.valid = true;
    return info;
}

double mp3Seconds(const std::vector<uint8_t>& b) {
    static const int kBitrates[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                      112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[3] = {44100, 48000, 32000};
    size_t at = 0;
    // Skip an ID3v2 tag if there is one.
    if (b.size() > 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
    long frames = 0;
    int rate = 0;
    while (at + 4 <= b.size()) {
        // Accepts only the MPEG-1 layer III sync, 0xfa or 0xfb in the second byte; the masked
        // lowest bit just tells whether a checksum follows.
        if (b[at] != 0xff || (b[at + 1] & 0xfe) != 0xfa) return -1;
        const int bitrate = kBitrates[b[at + 2] >> 4], rateIndex = (b[at + 2] >> 2) & 3;
        if (bitrate == 0 || rateIndex == 3) return -1;
        rate = kRates[rateIndex];
        // Frame length in bytes, rounded down, plus the padding bit. At 128 kbit/s and 44100 Hz it
        // is 417, or 418 with padding.
        const size_t length = 144000 * bitrate / rate + ((b[at + 2] >> 1) & 1);
        at += length;
        ++frames;
    }
    // Each frame holds 1152 samples. The walk must land exactly on the end, so a cut-off last
    // frame gives -1.
    return frames > 0 && at == b.size() ? frames * 1152.0 / rate : -1;
}
