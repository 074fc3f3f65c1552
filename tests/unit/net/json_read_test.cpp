// The one rule by which every reader of the game reads server JSON.

#include <climits>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "net/detail/JsonRead.h"

namespace {

// A parse error marks the test as failed but doesn't stop it, so the caller still gets a document.
// RapidJSON documents can't be copied; returning one moves it together with its memory.
rapidjson::Document parse(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    EXPECT_FALSE(document.HasParseError()) << text;
    return document;
}

TEST(JsonRead, NumbersAreTruncatedAndClampedAndOtherTypesReadAsTheDefault) {
    struct Case {
        const char* value;
        int32_t asInt;
        double asDouble;
        bool asBool;
        const char* asString;
    };
    // Fractions are cut toward zero, so -3.9 gives -3, not -4. Integers one past either end of the
    // 32-bit range stop at INT_MAX or INT_MIN, while the double keeps the full value. Nothing is
    // converted between types: the string "12" reads as the number 0.
    const Case cases[] = {
        {"42", 42, 42, false, ""},
        {"-7", -7, -7, false, ""},
        {"3.9", 3, 3.9, false, ""},
        {"-3.9", -3, -3.9, false, ""},
        {"30.0", 30, 30, false, ""},
        {"2147483648", INT_MAX, 2147483648.0, false, ""},
        {"-2147483649", INT_MIN, -2147483649.0, false, ""},
        {"5e12", INT_MAX, 5e12, false, ""},
        {"18446744073709551615", INT_MAX, 18446744073709551615.0, false, ""},
        {"-1e300", INT_MIN, -1e300, false, ""},
        {"\"12\"", 0, 0, false, "12"},
        {"true", 0, 0, true, ""},
        {"1", 1, 1, false, ""},  // a number is not a truth value
        {"null", 0, 0, false, ""},
        {"[1]", 0, 0, false, ""},
        {"{\"a\":1}", 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string text = std::string("{\"v\":") + c.value + "}";
        const rapidjson::Document document = parse(text.c_str());
        const json::Value* value = json::member(document, "v");
        // A JSON null is still a member, so the lookup returns a pointer for it too.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(json::asInt(value), c.asInt);
        EXPECT_DOUBLE_EQ(json::asDouble(value), c.asDouble);
        EXPECT_EQ(json::asBool(value), c.asBool);
        EXPECT_EQ(json::asString(value), c.asString);
    }
}

TEST(JsonRead, ListsKeepEveryPositionAndAMissingMemberKeepsTheCallersValue) {
    const rapidjson::Document document =
        parse(R"({"n":[1,"x",2.5,4294967296,null],"s":["a",3,"b"],"o":{"k":"v"},"i":"text"})");
    // Elements of another type become defaults instead of being skipped, so indexes still match
    // the server's list. 4294967296 is 2^32: it must clamp to INT_MAX, where a plain narrowing
    // would wrap to 0.
    EXPECT_EQ(json::asIntArray(json::member(document, "n")),
              (std::vector<int32_t>{1, 0, 2, INT_MAX, 0}));
    EXPECT_EQ(json::asStringArray(json::member(document, "s")),
              (std::vector<std::string>{"a", "", "b"}));
    // A value that isn't a list, or no value at all, reads as an empty list.
    EXPECT_TRUE(json::asIntArray(json::member(document, "o")).empty());
    EXPECT_TRUE(json::asStringArray(nullptr).empty());

    // Members are found only on objects.
    EXPECT_EQ(json::member(json::member(document, "n"), "k"), nullptr);
    EXPECT_EQ(json::asString(json::member(json::member(document, "o"), "k")), "v");

    // Absent and wrongly typed members differ: `read` leaves 9 alone when the member is missing,
    // but overwrites it with 0 when the member holds text. A caller's preset therefore covers only
    // absence.
    int32_t number = 9;
    std::string text = "kept";
    json::read(document, "missing", number);
    json::read(document, "missing", text);
    EXPECT_EQ(number, 9);
    EXPECT_EQ(text, "kept");
    json::read(document, "i", number);  // present, of the wrong type
    EXPECT_EQ(number, 0);
}

}  // namespace
