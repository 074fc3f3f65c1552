/*
 * Checks how a delete code is built from a random source passed in as a function, and how typed
 * text is matched against a code. Fixed answers in place of random ones make the codes
 * predictable.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/DeleteCode.h"

namespace {

TEST(DeleteCode, IsTwoDigitsTwoLettersADigitAndALetterFromTheirRanges) {
    // A random source that answers its bounds in turn: the lowest code, then the highest.
    for (const bool high : {false, true}) {
        const std::string code =
            makeDeleteCode([high](int low, int top) { return high ? top : low; });
        EXPECT_EQ(code, high ? "99ZZ9Z" : "10AA1A");
    }
    int call = 0;
    // One answer per call, in code order: 42 is taken whole, and letters count from A as 0, so 3
    // is D, 7 is H and 24 is Y.
    const int answers[] = {42, 3, 7, 5, 24};
    EXPECT_EQ(makeDeleteCode([&](int, int) { return answers[call++]; }), "42DH5Y");
}

TEST(DeleteCode, TypedTextIsTrimmedAndUpperCasedBeforeItIsCompared) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Only spaces at the ends are trimmed; an inner space or a leading tab makes the text differ.
    const Case cases[] = {
        {"42DH5Y", true},    {"42dh5y", true}, {"  42dH5y  ", true}, {" 42DH5Y", true},
        {"42DH5", false},    {"2DH5Y", false}, {"42DH5Z", false},    {"43DH5Y", false},
        {"42D H5Y", false},  {"", false},      {"      ", false},    {"42DH5Y7", false},
        {"\t42DH5Y", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deleteCodeMatches(c.typed, "42DH5Y"), c.accepted) << '"' << c.typed << '"';
}

}  // namespace
