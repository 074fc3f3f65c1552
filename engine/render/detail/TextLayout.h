#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace text {

// Breaks `text` into lines: at every "\n", and where a line would be wider than `maxWidth`
// (when positive) at the last space, or inside a word that alone is too wide. `measure`
// gives the width of a piece of UTF-8 text. Trailing spaces of wrapped lines are dropped.
std::vector<std::string> wrap(const std::string& text, float maxWidth,
                              const std::function<float(const std::string&)>& measure);

}  // namespace text
}  // namespace engine
