#include "table/rules/CardText.h"

namespace {

bool isSuitLetter(const std::string& text) {
    return text == "K" || text == "F" || text == "L" || text == "C";
}

// A plain decimal number of one or two digits from 2 to 14; signs, spaces and other
// characters make it no card value.
std::optional<int> cardValue(const std::string& text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 2 || value > 14) return std::nullopt;
    return value;
}

}  // namespace

std::optional<CardText> parseCardText(const std::string& text) {
    const size_t first = text.find('-');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = text.find('-', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::string suit = text.substr(0, first);
    const std::string number = text.substr(first + 1, second - first - 1);
    if (!isSuitLetter(suit)) return std::nullopt;
    const std::optional<int> value = cardValue(number);
    if (!value) return std::nullopt;
    return CardText{suit[0], *value, suit + number};
}
