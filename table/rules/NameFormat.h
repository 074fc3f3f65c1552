#pragma once

#include <cstddef>
#include <string>

// A display name shortened for a narrow label: when it has `cutFrom` characters or more, its
// first `keep` characters followed by `tail`. Characters are UTF-8 code points, so a name is
// never cut inside one.
std::string cutName(const std::string& name, size_t keep, size_t cutFrom, const std::string& tail);
