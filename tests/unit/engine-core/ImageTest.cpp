/*
 * Builds small PNG and JPEG byte strings in memory and checks what the engine learns from their
 * headers: the format, the size, and whether a picture is too large to decode. PNG bytes come from
 * the engine's own encoder, while JPEG bytes are put together by hand and hold no image data, so
 * they serve header reading only. The tests then damage or shorten such bytes and expect an
 * unknown format with a size of zero. The last test goes through files on disk and also checks
 * that a failed call leaves its outputs untouched.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/detail/ImageHeader.h"
#include "engine/services/FileUtils.h"
#include "tests/harness/Harness.h"

namespace {

using engine::detail::ImageFormat;
using engine::detail::readImageHeader;
using Bytes = std::vector<uint8_t>;

Bytes png(int width, int height) {
    engine::Image image;
    image.initWithColor(width, height, engine::Color4B(1, 2, 3, 255));
    return image.encodePng();
}

// A JPEG start: SOI, then `segments`, then a baseline frame header of width x height.
Bytes jpeg(const Bytes& segments, int width, int height, uint8_t frame = 0xc0) {
    Bytes out{0xff, 0xd8};
    out.insert(out.end(), segments.begin(), segments.end());
    // The length field 0x0011 is 17: 2 for itself, 1 for the precision, 2 each for height and
    // width, 1 for the component count and 9 for three components of 3 bytes. Height comes before
    // width.
    const Bytes header{0xff,
                       frame,
                       0x00,
                       0x11,
                       8,
                       uint8_t(height >> 8),
                       uint8_t(height),
                       uint8_t(width >> 8),
                       uint8_t(width),
                       3};
    out.insert(out.end(), header.begin(), header.end());
    out.resize(out.size() + 9);  // the components
    return out;
}

// In both segments the length after the marker counts its own two bytes: 2 + 4 letters = 6 here, 2
// + 1 = 3 for the table below.
const Bytes kApp0{0xff, 0xe0, 0x00, 0x06, 'J', 'F', 'I', 'F'};
const Bytes kHuffman{0xff, 0xc4, 0x00, 0x03, 0x00};  // C4: a table, not a frame

TEST(ImageHeaderTest, SizesComeFromThePngHeaderAndTheFirstJpegFrame) {
    struct Case {
        const char* name;
        Bytes bytes;
        ImageFormat format;
        uint32_t width, height;
    };
    Bytes hugePng = png(1, 1);  // its header chunk rewritten to 12000 x 12000
    // The PNG signature, chunk length and chunk type take 16 bytes, so the width is at 16 and the
    // height at 20, high byte first. Setting the low two bytes to 0x2ee0 gives 12000. The chunk's
    // checksum keeps its old value, so the reader must take the size without checking it.
    for (size_t at : {16u, 20u}) {
        hugePng[at + 2] = 0x2e;
        hugePng[at + 3] = 0xe0;
    }
    Bytes padded = jpeg(kApp0, 640, 480);
    padded.insert(padded.begin() + 2, {0xff, 0xff});  // fill bytes before a marker
    Bytes scanFirst = jpeg({0xff, 0xda, 0x00, 0x02}, 8, 8);
    Bytes garbage = jpeg(kApp0, 8, 8);
    const Bytes wholePng = png(3, 2);
    const Bytes wholeJpeg = jpeg(kApp0, 8, 8);
    // The stray byte sits right after the APP0 segment, where the 0xff of the next marker is due.
    garbage.insert(garbage.begin() + 2 + kApp0.size(), 0x00);
    // The cut PNG keeps 20 bytes and so ends before its height. The cut JPEG keeps 14: 2 of SOI, 8
    // of APP0, then only the frame's marker and length.
    const Case cases[] = {
        {"png", png(3, 2), ImageFormat::Png, 3, 2},
        {"png claiming 12000 a side", hugePng, ImageFormat::Png, 12000, 12000},
        {"png cut short", Bytes(wholePng.begin(), wholePng.begin() + 20), ImageFormat::Unknown, 0,
         0},
        {"baseline jpeg", jpeg(kApp0, 800, 600), ImageFormat::Jpeg, 800, 600},
        {"progressive after a table", jpeg(kHuffman, 4000, 3000, 0xc2), ImageFormat::Jpeg, 4000,
         3000},
        {"fill bytes", padded, ImageFormat::Jpeg, 640, 480},
        {"scan before any frame", scanFirst, ImageFormat::Unknown, 0, 0},
        {"a stray byte between segments", garbage, ImageFormat::Unknown, 0, 0},
        {"jpeg cut short", Bytes(wholeJpeg.begin(), wholeJpeg.begin() + 14), ImageFormat::Unknown,
         0, 0},
        {"gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, ImageFormat::Unknown, 0, 0},
        {"empty", Bytes{}, ImageFormat::Unknown, 0, 0},
    };
    for (const Case& c : cases) {
        const auto header = readImageHeader(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(header.format, c.format) << c.name;
        EXPECT_EQ(header.width, c.width) << c.name;
        EXPECT_EQ(header.height, c.height) << c.name;
    }
}

TEST(ImageHeaderTest, BoundedDecodeRefusesWhatTheHeaderShowsTooLarge) {
    // A side equal to the limit is still accepted.
    const Bytes edge = png(2048, 3);
    engine::Image image;
    ASSERT_TRUE(image.initWithImageDataWithin(edge.data(), edge.size(), 2048, 2048));
    EXPECT_EQ(image.getWidth(), 2048);
    // One pixel over in either direction is enough, and so are bytes of a format the header reader
    // does not know.
    for (const Bytes& refused : {png(2049, 1), png(1, 2049), Bytes{'B', 'M', 0, 0}}) {
        engine::Image other;
        EXPECT_FALSE(other.initWithImageDataWithin(refused.data(), refused.size(), 2048, 2048));
        EXPECT_TRUE(other.isEmpty());
    }
    const Bytes small = png(5, 5);
    // The width of 5 exceeds 4 although the height fits in 8. The call goes to an image that
    // already holds a picture, to show that the check precedes any change.
    EXPECT_FALSE(image.initWithImageDataWithin(small.data(), small.size(), 4, 8));
    EXPECT_EQ(image.getWidth(), 2048) << "a refusal leaves the picture as it was";
}

// A file's size read from its header alone agrees with the decoded picture; anything else is no
// size at all.
TEST(ImageHeaderTest, AFilesSizeComesFromItsHeader) {
    const std::string folder = harness::Harness::outputDir();
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    ASSERT_TRUE(files.writeFileAtomically(folder + "sized.png", png(300, 70)));
    ASSERT_TRUE(files.writeStringAtomically(folder + "not-a-picture.png", "hello"));
    int width = 0, height = 0;
    ASSERT_TRUE(engine::Image::sizeOfFile(folder + "sized.png", width, height));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 70);
    EXPECT_FALSE(engine::Image::sizeOfFile(folder + "not-a-picture.png", width, height));
    EXPECT_FALSE(engine::Image::sizeOfFile(folder + "missing.png", width, height));
    EXPECT_EQ(width, 300) << "a failure leaves the numbers alone";
    EXPECT_EQ(files.getDataFromFile(folder + "not-a-picture.png", 3),
              (std::vector<uint8_t>{'h', 'e', 'l'}));
}

}  // namespace
