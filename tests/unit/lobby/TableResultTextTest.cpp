/*
 * Checks the sentence shown for the result of a session. The sign picks the wording, and a loss is
 * printed without its minus, even for INT_MIN, whose size does not fit in an int. Large amounts
 * use the short lakh and crore form.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lobby/overlays/TableResultPopup.h"

namespace {

TEST(TableResultText, LossShowsItsSizeAndWinItsAmount) {
    const struct {
        int result;
        std::string text;
    } cases[] = {
        {-1234, "BETTER LUCK NEXT TIME. YOU HAVE LOST  ₹1,234 IN YOUR LAST SESSION."},
        {1234, "CONGRATS! YOU HAVE WON ₹ 1,234 IN YOUR LAST SESSION."},
        {-123456, "BETTER LUCK NEXT TIME. YOU HAVE LOST  ₹1.23 L IN YOUR LAST SESSION."},
        {12345678, "CONGRATS! YOU HAVE WON ₹ 1.23 Cr IN YOUR LAST SESSION."},
        {INT_MIN, "BETTER LUCK NEXT TIME. YOU HAVE LOST  ₹214.74 Cr IN YOUR LAST SESSION."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableResultPopup::messageFor(c.result), c.text) << c.result;
}

}  // namespace
