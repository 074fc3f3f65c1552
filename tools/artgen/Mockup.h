#pragma once

#include <map>
#include <memory>
#include <string>

#include "Canvas.h"

namespace artgen {

// Review screens (not committed): the table and the lobby laid out from the drawn pictures at
// the places and scales the screens use, to check sizes and the look together.
void writeMockups(const std::map<std::string, std::unique_ptr<Canvas>>& drawn,
                  const std::string& folder, const Fonts& fonts);

}  // namespace artgen
