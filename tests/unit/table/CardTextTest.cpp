/*
 * Checks the parser that turns a card's text, a suit letter and a value each closed by a hyphen,
 * into its parts, and that it returns no card for text of another shape.
 */
#include "table/rules/CardText.h"

#include <gtest/gtest.h>

namespace {

// Whatever follows the second hyphen is ignored, so "K-13-x" still reads as K13.
TEST(CardText, WellFormedCards) {
    const struct {
        const char* text;
        char suit;
        int value;
        const char* joined;
    } kCards[] = {
        {"K-14-", 'K', 14, "K14"}, {"F-2-", 'F', 2, "F2"},     {"L-10-", 'L', 10, "L10"},
        {"C-11-", 'C', 11, "C11"}, {"K-13-x", 'K', 13, "K13"}, {"L-12--", 'L', 12, "L12"},
    };
    for (const auto& c : kCards) {
        const std::optional<CardText> card = parseCardText(c.text);
        ASSERT_TRUE(card) << c.text;
        EXPECT_EQ(card->suit, c.suit) << c.text;
        EXPECT_EQ(card->value, c.value) << c.text;
        EXPECT_EQ(card->joined, c.joined) << c.text;
    }
}

// The second hyphen is required, the suit is one capital letter, and the value runs from 2 to 14
// in bare digits: no sign, space, leading zero or trailing letter. The eleven-digit value must be
// refused, not wrapped into range.
TEST(CardText, MalformedTextIsNoCard) {
    const char* kBad[] = {
        "",      "-",     "--",     "K-14",           "K14",
        "K--",   "-14-",  "X-14-",  "k-14-",          "KK-2-",
        "K-1-",  "K-15-", "K-0-",   "K--3-",          "K-+3-",
        "K- 3-", "K-3a-", "K-014-", "K-99999999999-", "\xff-2-",
    };
    for (const char* text : kBad)
        EXPECT_FALSE(parseCardText(text)) << text;
}

}  // namespace
