#pragma once

#include <string>
#include <vector>

namespace artgen {

// Encodes mono samples (-1..1 at kSampleRate) to an MP3 file with Debian's lame. On failure
// returns false and says why in `error`; a half-written file is never left at `path`.
bool encodeMp3(const std::vector<float>& samples, const std::string& path, std::string& error);

}  // namespace artgen
