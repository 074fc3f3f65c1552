/*
 * Makes a short random confirmation code and compares typed text with it, ignoring outer spaces
 * and letter case.
 */
#include "lobby/DeleteCode.h"

#include <cctype>

std::string makeDeleteCode(const std::function<int(int low, int high)>& random) {
    auto letter = [&random] { return static_cast<char>('A' + random(0, 25)); };
    std::string code = std::to_string(random(10, 99));
    code += letter();
    code += letter();
    code += static_cast<char>('0' + random(1, 9));
    code += letter();
    return code;
}

bool deleteCodeMatches(const std::string& typed, const std::string& code) {
    const size_t first = typed.find_first_not_of(' ');
    // Blank input matches only an empty code.
    if (first == std::string::npos) return code.empty();
    const size_t last = typed.find_last_not_of(' ');
    // Spaces inside stay, so " 42ab7c " matches 42AB7C but "42 ab7c" does not.
    std::string entered = typed.substr(first, last - first + 1);
    for (char& c : entered)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return entered == code;
}
