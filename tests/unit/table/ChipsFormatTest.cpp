/*
 * Runs one table of amounts through the seat and the table form of a chip count, then tries the
 * table form alone on 64-bit amounts.
 */
#include "table/rules/ChipsFormat.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Case {
    int32_t amount;
    const char* seat;
    const char* table;
};

// The forms part at nine digits: 12345678 is "1.23 Cr" in both, while 123456789 stays plain digits
// on a seat. Decimals are cut, so 199999 / 100000 shows as 1.99. The minus sign is not counted as
// a digit.
const Case kCases[] = {
    {0, "0", "0"},
    {500, "500", "500"},
    {999, "999", "999"},
    {1000, "1,000", "1,000"},
    {2500, "2,500", "2,500"},
    {25000, "25,000", "25,000"},
    {99999, "99,999", "99,999"},
    {100000, "1.00 L", "1.00 L"},
    {250000, "2.50 L", "2.50 L"},
    {199999, "1.99 L", "1.99 L"},  // cut, not rounded
    {2500000, "25.00 L", "25.00 L"},
    {9999999, "99.99 L", "99.99 L"},
    {25000000, "2.50 Cr", "2.50 Cr"},
    {12345678, "1.23 Cr", "1.23 Cr"},
    {123456789, "123456789", "12.34 Cr"},
    {999999999, "999999999", "99.99 Cr"},
    {1000000000, "1000000000", "100.00 Cr"},
    {INT32_MAX, "2147483647", "214.74 Cr"},
    {-2500, "-2,500", "-2,500"},
    {-5, "-5", "-5"},
    {INT32_MIN, "-2147483648", "-214.74 Cr"},
};

TEST(ChipsFormat, BothVariantsByNumberOfDigits) {
    for (const Case& c : kCases) {
        EXPECT_EQ(seatChipsFormat(c.amount), c.seat) << c.amount;
        EXPECT_EQ(tableChipsFormat(c.amount), c.table) << c.amount;
    }
}

// The int64_t operand makes the product 64 bits wide. INT64_MIN is here because its positive
// counterpart does not fit in 64 bits.
TEST(ChipsFormat, TableFormOfAmountsBeyond32Bits) {
    EXPECT_EQ(tableChipsFormat(int64_t{INT32_MAX} * 5), "1073.74 Cr");
    EXPECT_EQ(tableChipsFormat(INT64_MAX), "922337203685.47 Cr");
    EXPECT_EQ(tableChipsFormat(INT64_MIN), "-922337203685.47 Cr");
}

}  // namespace
