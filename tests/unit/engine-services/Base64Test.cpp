/*
 * Checks Base64 encoding and decoding against fixed pairs, over every byte value and with
 * malformed text, for which decoding yields an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/services/Base64.h"

using engine::base64DecodeToString;
using engine::base64Encode;

TEST(Base64, KnownAnswersRoundTrip) {
    // RFC 4648 section 10, plus bytes that use the last two symbols and zero bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xbf", 3), "+/+/"},
        {std::string("\0\0\0\0", 4), "AAAAAA=="},
    };
    for (const auto& [plain, encoded] : cases) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(base64Encode(plain), encoded);
        auto decoded = base64DecodeToString(encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, plain);
    }
}

TEST(Base64, AllByteValuesRoundTrip) {
    std::vector<uint8_t> bytes;
    // 769 bytes are one more than a multiple of three, so the text ends in two padding signs. As 7
    // is odd, each run of 256 steps covers all byte values.
    for (int i = 0; i < 256 * 3 + 1; ++i)
        bytes.push_back(static_cast<uint8_t>(i * 7));
    auto decoded = engine::base64Decode(base64Encode(bytes));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, bytes);
}

TEST(Base64, MalformedTextIsRejected) {
    // Padding must be exact and final, and unused bits zero: Zh== would give f just like Zg==, but
    // h leaves a stray low bit.
    for (const char* text : {"Zg=", "Zg", "Z===", "====", "Zm9v====", "Zg==Zg==", "Zm 9v", "Zm9v\n",
                             "Zm-_", "Zh==", "Zm9=", "=Zm9", "Zm=v"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(base64DecodeToString(text).has_value());
    }
}
