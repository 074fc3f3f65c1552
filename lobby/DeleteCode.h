#pragma once

#include <functional>
#include <string>

// The code a player types to confirm the deletion of the personal data: two digits (10 to
// 99), two capital letters, one digit (1 to 9), one capital letter.
// `random(low, high)` gives a whole number in [low, high].
std::string makeDeleteCode(const std::function<int(int low, int high)>& random);

// What the player typed matches the code once spaces around it are gone and it is upper-cased.
bool deleteCodeMatches(const std::string& typed, const std::string& code);
