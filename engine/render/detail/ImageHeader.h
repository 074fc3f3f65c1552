#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
namespace detail {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageHeader {
    ImageFormat format = ImageFormat::Unknown;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The format and size of an encoded picture from its first bytes, without decoding it: the
// PNG header chunk, or the first JPEG frame header (the one the decoder uses). Unknown for
// any other format, a cut-off header, or markers the decoder would have to search for.
ImageHeader readImageHeader(const uint8_t* data, size_t length);

}  // namespace detail
}  // namespace engine
