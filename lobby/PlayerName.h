#pragma once

#include <string>

// A name as the lobby shows it: whole up to ten characters, else its first ten and "...".
// Characters are UTF-8 code points, so a name is never cut inside one.
std::string shortPlayerName(const std::string& name);
