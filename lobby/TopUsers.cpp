/*
 * Flattens the reply's player objects into parallel lists, noting on the way whether the player's
 * own id turned up so that the separate own entry is not added twice.
 */
#include "lobby/TopUsers.h"

#include "net/detail/JsonRead.h"

namespace {

// Appends the player when it carries an id; true when that id is `ownId`.
bool appendPlayer(const json::Value& player, const std::string& ownId, TopUserLists& lists) {
    std::string id;
    // Leaving before the first push keeps the four lists equally long.
    if (!json::readIfString(player, "_id", id)) return false;
    lists.ids.push_back(id);
    lists.names.push_back(json::asString(json::member(player, "uname")));
    lists.chips.push_back(json::asInt(json::member(player, "chips")));
    lists.ranks.push_back(json::asInt(json::member(player, "rank")));
    return id == ownId;
}

}  // namespace

TopUserLists readTopUsers(const rapidjson::Value& data, const std::string& ownId) {
    TopUserLists lists;
    bool ownListed = false;
    const json::Value* all = json::member(data, "allUserInfo");
    if (all && all->IsArray()) {
        // appendPlayer stands left of the ||, so players after the own one are still appended.
        for (const json::Value& player : all->GetArray())
            ownListed = appendPlayer(player, ownId, lists) || ownListed;
    }
    const json::Value* own = json::member(data, "userInfo");
    if (own && !ownListed) appendPlayer(*own, ownId, lists);
    return lists;
}
