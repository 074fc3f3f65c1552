#pragma once

#include <string>
#include <vector>

#include <rapidjson/fwd.h>

// The leaderboard as four parallel lists, row i made of element i of each. Every row has all
// four: a player without "_id" is left out, a missing name reads as "", missing chips or
// rank as 0, so the lists always have the same length.
struct TopUserLists {
    std::vector<std::string> ids;
    std::vector<std::string> names;
    std::vector<int> chips;
    std::vector<int> ranks;
};

// The rows of a top-user reply's "data": the players of "allUserInfo" in the server's order,
// then the player's own entry "userInfo" when the list does not hold `ownId`.
TopUserLists readTopUsers(const rapidjson::Value& data, const std::string& ownId);
