#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "Manifest.h"

namespace artgen {

// Copies every font entry from its Debian file (argument 0) into `resources` and writes
// resources/LICENSES from the packages' copyright files (argument 1). False with `error`
// when a source is missing.
bool copyFonts(const Manifest& manifest, const std::string& resources, std::string& error);

// Opens the display face and the bold sans from the copied files for the painters.
// The faces live until the process ends.
bool loadFonts(const std::string& resources, Fonts& fonts, std::string& error);

// Reads a whole file; false when it cannot be read.
bool readFile(const std::string& path, std::string& out);
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace artgen
