/*
 * Runs a table of amounts through both forms of chipsFormat: the short one, which turns to lakh
 * and crore with two decimals from 100,000 on, and the fully grouped one.
 */
#include "lobby/ChipsFormat.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Case {
    int value;
    const char* shortForm;
    const char* grouped;
};

// Both forms of every length, the truncation, and the values past nine digits and below zero.
const Case kCases[] = {
    {0, "0", "0"},
    {7, "7", "7"},
    {999, "999", "999"},
    {1000, "1,000", "1,000"},
    {12345, "12,345", "12,345"},
    {100000, "1.00 L", "1,00,000"},
    {123456, "1.23 L", "1,23,456"},
    {9876543, "98.76 L", "98,76,543"},
    {10000000, "1.00 Cr", "1,00,00,000"},
    {12345678, "1.23 Cr", "1,23,45,678"},
    {123456789, "12.34 Cr", "12,34,56,789"},
    {1000000000, "100.00 Cr", "1,00,00,00,000"},
    {2147483647, "214.74 Cr", "2,14,74,83,647"},
    {-1, "-1", "-1"},
    {-1234, "-1,234", "-1,234"},
    {-123456, "-1.23 L", "-1,23,456"},
    {-123456789, "-12.34 Cr", "-12,34,56,789"},
    {INT_MIN, "-214.74 Cr", "-2,14,74,83,648"},
};

TEST(ChipsFormat, ShortAndGroupedFormsOfEveryLength) {
    // Decimals are cut, not rounded: 2147483647 is 214.748 crore and shows as 214.74. INT_MIN has
    // no positive int counterpart, so its sign cannot be dropped by negating an int.
    for (const Case& c : kCases) {
        EXPECT_EQ(chipsFormat(false, c.value), c.shortForm) << c.value;
        EXPECT_EQ(chipsFormat(true, c.value), c.grouped) << c.value;
    }
}

}  // namespace
