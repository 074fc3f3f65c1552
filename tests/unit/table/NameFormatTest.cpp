#include "table/rules/NameFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(NameFormat, CutsLongNamesByCharacters) {
    const struct {
        const char *name, *cut;
    } kNames[] = {
        {"", ""},
        {"Asha", "Asha"},
        {"Rakesh", "Rakesh"},     // six characters stay
        {"Rakeshk", "Rakes..."},  // seven are cut
        {"Priyanka Sharma", "Priya..."},
        {"प्रियंका", "प्रिय..."},  // Devanagari: five code points kept, none split
        {"Zoë Zoë Zoë", "Zoë Z..."},
    };
    for (const auto& n : kNames)
        EXPECT_EQ(cutName(n.name, 5, 7, "..."), n.cut) << n.name;
    EXPECT_EQ(cutName("Aishwarya", 7, 9, ".."), "Aishwar..");
    EXPECT_EQ(cutName("Aishwary", 7, 9, ".."), "Aishwary");
}

}  // namespace
