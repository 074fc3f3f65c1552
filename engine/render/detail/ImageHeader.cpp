#include "engine/render/detail/ImageHeader.h"

#include <cstring>

namespace engine {
namespace detail {
namespace {

uint32_t bigEndian16(const uint8_t* p) {
    return uint32_t(p[0]) << 8 | p[1];
}

uint32_t bigEndian32(const uint8_t* p) {
    return bigEndian16(p) << 16 | bigEndian16(p + 2);
}

ImageHeader readPng(const uint8_t* data, size_t length) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the header chunk: length 13, "IHDR", width, height, ...
    if (length < 24 || std::memcmp(data, kSignature, 8) != 0 || bigEndian32(data + 8) != 13 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        return {};
    }
    return {ImageFormat::Png, bigEndian32(data + 16), bigEndian32(data + 20)};
}

// Start-of-frame markers: C0 to CF except DHT (C4), JPG (C8) and DAC (CC).
bool isFrameHeader(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

ImageHeader readJpeg(const uint8_t* data, size_t length) {
    if (length < 4 || data[0] != 0xff || data[1] != 0xd8) return {};
    size_t at = 2;
    while (at + 1 < length) {
        if (data[at] != 0xff) return {};
        const uint8_t marker = data[at + 1];
        at += 2;
        if (marker == 0xff) {  // fill byte before a marker
            --at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
        if (marker == 0xd9 || marker == 0xda || at + 2 > length) return {};  // no frame yet
        const uint32_t segment = bigEndian16(data + at);
        if (segment < 2) return {};
        if (isFrameHeader(marker)) {
            // length, precision, height, width
            if (segment < 7 || at + 7 > length) return {};
            return {ImageFormat::Jpeg, bigEndian16(data + at + 5), bigEndian16(data + at + 3)};
        }
        at += segment;
    }
    return {};
}

}  // namespace

ImageHeader readImageHeader(const uint8_t* data, size_t length) {
    if (!data) return {};
    const ImageHeader png = readPng(data, length);
    return png.format == ImageFormat::Png ? png : readJpeg(data, length);
}

}  // namespace detail
}  // namespace engine
