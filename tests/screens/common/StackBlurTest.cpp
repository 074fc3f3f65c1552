#include "screens/common/StackBlur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Picture = std::vector<std::uint8_t>;

// The blur written the slow, obvious way: every output is the full weighted window sum with the
// edge pixels repeated, rows first, then columns, each pass truncated by the shift.
Picture referenceBlur(Picture in, int width, int height) {
    const int r = kStackBlurRadius;
    auto pass = [&](int lines, int length, auto index) {
        Picture out(in.size());
        for (int line = 0; line < lines; ++line) {
            for (int x = 0; x < length; ++x) {
                for (int c = 0; c < 4; ++c) {
                    std::uint32_t sum = 0;
                    for (int i = -r; i <= r; ++i) {
                        const int p = std::clamp(x + i, 0, length - 1);
                        sum += static_cast<std::uint32_t>(r + 1 - std::abs(i)) *
                               in[index(line, p) + c];
                    }
                    out[index(line, x) + c] = static_cast<std::uint8_t>(sum >> 14);
                }
            }
        }
        in = out;
    };
    pass(height, width,
         [&](int y, int x) { return (static_cast<std::size_t>(y) * width + x) * 4; });
    pass(width, height,
         [&](int x, int y) { return (static_cast<std::size_t>(y) * width + x) * 4; });
    return in;
}

Picture randomPicture(int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    Picture p(static_cast<std::size_t>(width) * height * 4);
    for (auto& v : p)
        v = static_cast<std::uint8_t>(rng() & 0xff);
    return p;
}

TEST(StackBlur, MatchesTheDirectWindowSumOnEveryShape) {
    // Sizes around the batch of 16 lines, narrower than the radius, and one wider than a window.
    const struct {
        int width, height;
    } shapes[] = {{1, 1},   {1, 7},  {7, 1},    {3, 3},   {15, 17},
                  {16, 16}, {33, 5}, {300, 20}, {20, 300}};
    for (const auto& s : shapes) {
        Picture picture = randomPicture(s.width, s.height, s.width * 1000u + s.height);
        const Picture expected = referenceBlur(picture, s.width, s.height);
        stackBlur(picture.data(), s.width, s.height);
        EXPECT_EQ(picture, expected) << s.width << " x " << s.height;
    }
}

TEST(StackBlur, BrightBandSpreadsOnlyInItsOwnChannel) {
    // A 128-pixel band of red in a long black row: the blur peaks in the band's middle, fades
    // towards the far edge, and green, blue and alpha stay black.
    const int width = 600;
    Picture row(width * 4, 0);
    for (int x = 200; x < 328; ++x)
        row[x * 4] = 255;
    const Picture expected = referenceBlur(row, width, 1);
    stackBlur(row.data(), width, 1);
    EXPECT_EQ(row, expected);
    EXPECT_GT(row[264 * 4], row[150 * 4]);
    EXPECT_GT(row[150 * 4], row[90 * 4]);
    EXPECT_EQ(row[0], 0);
    for (int x = 0; x < width; ++x) {
        ASSERT_EQ(row[x * 4 + 1] | row[x * 4 + 2] | row[x * 4 + 3], 0) << "at " << x;
    }
}

TEST(StackBlur, UniformPictureStaysUniformAndAlphaIsBlurredToo) {
    Picture picture(40 * 30 * 4);
    for (std::size_t i = 0; i < picture.size(); i += 4) {
        picture[i] = 10;
        picture[i + 1] = 200;
        picture[i + 2] = 255;
        picture[i + 3] = (i / 4) % 40 < 20 ? 0 : 255;
    }
    stackBlur(picture.data(), 40, 30);
    EXPECT_EQ(picture[0], 10);
    EXPECT_EQ(picture[1], 200);
    EXPECT_EQ(picture[2], 255);
    // The alpha edge at column 20 is smeared across the whole (narrow) picture.
    EXPECT_GT(picture[3], 0);
    EXPECT_LT(picture[39 * 4 + 3], 255);
}

TEST(StackBlur, EmptyOrMissingPictureIsLeftAlone) {
    std::uint8_t pixel[4] = {1, 2, 3, 4};
    stackBlur(nullptr, 10, 10);
    stackBlur(pixel, 0, 1);
    stackBlur(pixel, 1, -3);
    EXPECT_EQ(pixel[0], 1);
    EXPECT_EQ(pixel[3], 4);
}

}  // namespace
