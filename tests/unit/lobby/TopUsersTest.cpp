/*
 * Feeds JSON texts to readTopUsers and checks the parallel lists it returns, where one index
 * across ids, names, chips and ranks stands for one player. One test builds a well-formed ten-row
 * answer with topUserData and checks when the player's own entry is added at the end; the other
 * takes broken or partial JSON and checks what is dropped and what is filled in. Both go through
 * read, which parses and converts, and then expectAligned, which compares the list sizes before
 * the contents are looked at.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>

#include "lobby/TopUsers.h"

namespace {

// Ten players "p1" … "p10" with chips 1000 · n and rank n, and the own entry after them.
std::string topUserData(bool listsOwnId) {
    std::string all;
    for (int n = 1; n <= 10; ++n) {
        // With listsOwnId, row 4 carries the id "me" instead of "p4". Its rank 4 and chips 4000
        // differ from the separate own entry's 57 and 7, so a test can tell which source a row
        // came from.
        const std::string id = listsOwnId && n == 4 ? "me" : "p" + std::to_string(n);
        all += std::string(n > 1 ? "," : "") + R"({"_id":")" + id + R"(","uname":"Player )" +
               std::to_string(n) + R"(","chips":)" + std::to_string(1000 * n) + R"(,"rank":)" +
               std::to_string(n) + "}";
    }
    return R"({"allUserInfo":[)" + all +
           R"(],"userInfo":{"_id":"me","uname":"Me","chips":7,"rank":57}})";
}

TopUserLists read(const std::string& text, const std::string& ownId = "me") {
    rapidjson::Document data;
    data.Parse(text.c_str());
    return readTopUsers(data, ownId);
}

void expectAligned(const TopUserLists& lists) {
    EXPECT_EQ(lists.names.size(), lists.ids.size());
    EXPECT_EQ(lists.chips.size(), lists.ids.size());
    EXPECT_EQ(lists.ranks.size(), lists.ids.size());
}

TEST(TopUsers, TheOwnEntryIsAppendedOnlyWhenTheTopListLacksIt) {
    struct Case {
        bool listsOwnId;
        size_t rows;
    };
    for (const Case c : {Case{true, 10}, Case{false, 11}}) {
        const TopUserLists lists = read(topUserData(c.listsOwnId));
        expectAligned(lists);
        // A wrong row count has to end the test here, because the fixed indexes 3 and 9 below
        // would read past a shorter list.
        ASSERT_EQ(lists.ids.size(), c.rows);
        EXPECT_EQ(lists.ids.front(), "p1") << "the server's order";
        EXPECT_EQ(lists.chips[9], 10000);
        if (!c.listsOwnId) {
            EXPECT_EQ(lists.ids.back(), "me");
            EXPECT_EQ(lists.names.back(), "Me");
            EXPECT_EQ(lists.ranks.back(), 57) << "the server's rank";
        } else {
            // Row 4 sits at index 3 and keeps rank 4; a rank of 57 here would mean the own entry
            // had replaced it.
            EXPECT_EQ(lists.ids[3], "me");
            EXPECT_EQ(lists.ranks[3], 4);
        }
    }
}

TEST(TopUsers, MissingFieldsKeepTheListsAligned) {
    struct Case {
        const char* data;
        std::vector<std::string> ids;
        std::vector<std::string> names;
        std::vector<int> chips;
        std::vector<int> ranks;
    };
    const Case cases[] = {
        // No id: left out; no name, chips or rank: "" or 0 in its place.
        {R"({"allUserInfo":[{"uname":"Ghost","chips":9,"rank":1},
             {"_id":"a","chips":5,"rank":2},{"_id":"b","uname":"Bo","rank":3},
             {"_id":"c","uname":"Cy","chips":4}]})",
         {"a", "b", "c"},
         {"", "Bo", "Cy"},
         {5, 0, 4},
         {2, 3, 0}},
        // Fields of the wrong type read as missing; an id that is not text is no id.
        {R"({"allUserInfo":[{"_id":7,"uname":"Num"},{"_id":"d","uname":5,"chips":"x"}, 3, null]})",
         {"d"},
         {""},
         {0},
         {0}},
        {R"({"allUserInfo":null,"userInfo":{"_id":"me","chips":12}})", {"me"}, {""}, {12}, {0}},
        {R"({"allUserInfo":null})", {}, {}, {}, {}},
        {R"({"userInfo":{"uname":"no id"}})", {}, {}, {}, {}},
        {R"({"allUserInfo":{"_id":"x"},"userInfo":"me"})", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        const TopUserLists lists = read(c.data);
        expectAligned(lists);
        EXPECT_EQ(lists.ids, c.ids) << c.data;
        EXPECT_EQ(lists.names, c.names) << c.data;
        EXPECT_EQ(lists.chips, c.chips) << c.data;
        EXPECT_EQ(lists.ranks, c.ranks) << c.data;
    }
}

}  // namespace
