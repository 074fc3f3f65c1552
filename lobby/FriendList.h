#pragma once

#include <string>
#include <vector>

#include "app/Friends.h"

// The rules of the lobby's friend list.
namespace friendList {

// The ids of a friends reply, each once, in the order they first came.
std::vector<std::string> distinctIds(const std::vector<std::string>& ids);
bool contains(const std::vector<std::string>& ids, const std::string& id);
// Largest chips first.
void sortByChips(std::vector<Friends>& friends);
// The name of the first friend with this user id, "" when none has it.
std::string nameOf(const std::vector<Friends>& friends, const std::string& userId);

}  // namespace friendList
