/*
 * Checks the shortening of names for display: up to ten characters stay as they are, and a longer
 * name keeps its first ten followed by three dots.
 */
#include "lobby/PlayerName.h"

#include <gtest/gtest.h>

TEST(PlayerName, TenCharactersShowWholeLongerOnesAreCut) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Ravi", "Ravi"},
        {"ABCDEFGHIJ", "ABCDEFGHIJ"},
        {"ABCDEFGHIJK", "ABCDEFGHIJ..."},
        // Multi-byte characters count once and are never split.
        {"ÄÖÜäöüßéèà", "ÄÖÜäöüßéèà"},
        {"ÄÖÜäöüßéèàx", "ÄÖÜäöüßéèà..."},
        {"₹₹₹₹₹₹₹₹₹₹₹", "₹₹₹₹₹₹₹₹₹₹..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shortPlayerName(c.name), c.shown) << c.name;
}
