#pragma once

#include <string>

// A name cut for a label: whole up to `shown` characters, else its first `shown` and "...".
// Characters are UTF-8 code points, so a name is never cut inside one.
std::string shortName(const std::string& name, size_t shown);

// The lobby's header and profile: ten characters.
std::string shortPlayerName(const std::string& name);
// A friend on the invitation list and the online toast: twelve characters.
std::string shortFriendName(const std::string& name);
