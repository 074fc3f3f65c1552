/*
 * Pins the exact text that `dataText` writes: members in byte order at each level, no whitespace,
 * scalars as quoted strings and a fixed set of escapes. Each test fills a `wire::Data` map through
 * the value helpers and compares the result as a whole string, so a change in order, spacing or
 * escaping fails here even if the JSON would mean the same.
 */
#include <string>

#include <gtest/gtest.h>

#include "net/detail/WireData.h"

namespace {

TEST(WireData, MembersInByteOrderWithoutWhitespace) {
    wire::Data data;
    data["uname"] = wire::text("Ann");
    data["ut"] = wire::text("GUEST");
    data["ak"] = wire::text("k");
    data["country_code"] = wire::text("IN");
    data["Zed"] = wire::text("upper case sorts first");
    EXPECT_EQ(wire::dataText(data),
              "{\"Zed\":\"upper case sorts first\",\"ak\":\"k\",\"country_code\":\"IN\","
              "\"uname\":\"Ann\",\"ut\":\"GUEST\"}");
    EXPECT_EQ(wire::dataText({}), "{}");
}

TEST(WireData, NestedObjectsAreSortedToo) {
    const wire::Data data{{"roomId", wire::text("r1")},
                          {"property", wire::object({{"turnTimer", "20"}, {"maxUser", "5"}})}};
    EXPECT_EQ(wire::dataText(data),
              "{\"property\":{\"maxUser\":\"5\",\"turnTimer\":\"20\"},\"roomId\":\"r1\"}");
}

TEST(WireData, StringEscapingByteByByte) {
    const std::pair<std::string, std::string> cases[] = {
        {"a/b", "a\\/b"},
        {"tab\there", "tab\\there"},
        {std::string("\x01", 1), "\\u0001"},
        {std::string("\0", 1), "\\u0000"},
        {"\x1f\x7f", "\\u001f\\u007f"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"back\\slash", "back\\\\slash"},
        {"\b\f\n\r", "\\b\\f\\n\\r"},
        {"\xe2\x82\xb9 \xe0\xa4\xa8", "\xe2\x82\xb9 \xe0\xa4\xa8"},  // UTF-8 untouched
    };
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(wire::dataText({{"msg", wire::text(value)}}), "{\"msg\":\"" + written + "\"}")
            << value;
    }
}

TEST(WireData, ScalarsAreStrings) {
    // 15.5 and 14.5 are exact in binary and so are real ties: one goes up to 16, the other down to
    // 14, while 20.6 simply rounds to 21.
    const wire::Data data{{"a", wire::number(-42)},       {"b", wire::truth(true)},
                          {"c", wire::truth(false)},      {"d", wire::wholeNumber(20.6)},
                          {"e", wire::wholeNumber(15.5)}, {"f", wire::wholeNumber(14.5)}};
    // "%.0lf" rounds half to even, as the C library does.
    EXPECT_EQ(wire::dataText(data),
              "{\"a\":\"-42\",\"b\":\"true\",\"c\":\"false\",\"d\":\"21\",\"e\":\"16\","
              "\"f\":\"14\"}");
}

}  // namespace
