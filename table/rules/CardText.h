#pragma once

#include <optional>
#include <string>

// A card as the server writes it: suit letter ("K" spades, "F" clubs, "L" hearts,
// "C" diamonds), "-", value 2 to 14 (11 jack, 12 queen, 13 king, 14 ace), "-", and perhaps
// more characters, which are ignored ("K-14-", "L-2-x").
struct CardText {
    char suit = 0;
    int value = 0;
    // The text before the second "-" without the dash ("K14"); callers join these.
    std::string joined;
};

// Nothing for a text that is not a card: no second "-", a suit other than the four letters,
// a value that is not a plain decimal number from 2 to 14.
std::optional<CardText> parseCardText(const std::string& text);
