#pragma once

#include <string>
#include <string_view>

namespace engine {
namespace textedit {

// How typed letters are cased, decided from the text before each one, the way a phone
// keyboard's automatic shift does it.
enum class CaseRule { None, Word, Sentence, AllCharacters };

// Which characters a box takes at all.
enum class Accept { Any, Digits, Decimal, Phone };

// `current` with `typed` appended: malformed UTF-8 and control characters are dropped (a line
// break survives only when `singleLine` is false), so are characters `accept` refuses, the case
// rule is applied, and nothing is added past `maxLength` code points (0 or less: no limit).
std::string append(const std::string& current, std::string_view typed, CaseRule rule, int maxLength,
                   bool singleLine, Accept accept = Accept::Any);

}  // namespace textedit
}  // namespace engine
