#pragma once

#include <functional>
#include <string>
#include <vector>

// The chat's ready-made lines: seven fixed ones, then the player's own, kept in the settings
// store as a count and one key per line ("msg1", "msg2", ...).
namespace quick {

const std::vector<std::string>& fixedMessages();
// The settings key of own line `number` (from 1).
std::string lineKey(int number);
// The fixed lines and the `count` stored ones that `stored` gives by key; empty ones are
// skipped.
std::vector<std::string> messages(int count,
                                  const std::function<std::string(const std::string&)>& stored);

}  // namespace quick
