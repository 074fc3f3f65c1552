/*
 * Checks that a country reply is split at semicolons and that its second field is taken as the
 * code, or "" when there is none.
 */
#include "screens/common/CountryReply.h"

#include <gtest/gtest.h>

namespace {

TEST(CountryReply, TakesTheSecondFieldWhereThereIsOne) {
    const struct {
        const char* reply;
        const char* code;
    } cases[] = {
        {"success;IN;IND;India", "IN"},
        {"success;DE", "DE"},
        {"success;;DEU;Germany", ""},  // an empty field stays empty
        {"success", ""},               // no second field
        {"", ""},
        {";FR;", "FR"},
    };
    for (const auto& c : cases) EXPECT_EQ(countryCodeOf(c.reply), c.code) << c.reply;
}

TEST(CountryReply, SplitKeepsEmptyFieldsAndTheTextAfterTheLastSeparator) {
    // Three separators always give four fields, even where nothing stands between or after them.
    EXPECT_EQ(splitFields("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(splitFields("", ';'), (std::vector<std::string>{""}));
    EXPECT_EQ(splitFields("one", ';'), (std::vector<std::string>{"one"}));
}

}  // namespace
