/*
 * Removes repeated ids from a friends reply, sorts friends by chips and looks up their names, with
 * plain linear searches.
 */
#include "lobby/FriendList.h"

#include <algorithm>

namespace friendList {

std::vector<std::string> distinctIds(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    // For the ids a, b, a the second a is found in distinct and skipped.
    for (const std::string& id : ids)
        if (!contains(distinct, id)) distinct.push_back(id);
    return distinct;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void sortByChips(std::vector<Friends>& friends) {
    // Stable, so friends with equal chips keep their order.
    std::stable_sort(friends.begin(), friends.end(),
                     [](const Friends& a, const Friends& b) { return a.chips > b.chips; });
}

std::string nameOf(const std::vector<Friends>& friends, const std::string& userId) {
    for (const Friends& friendRecord : friends)
        if (friendRecord.userId == userId) return friendRecord.name;
    return "";
}

}  // namespace friendList
