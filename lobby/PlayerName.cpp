#include "lobby/PlayerName.h"

namespace {
constexpr size_t kShownCharacters = 10;

bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}
}  // namespace

std::string shortPlayerName(const std::string& name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (!startsCharacter(static_cast<unsigned char>(name[i]))) continue;
        if (characters == kShownCharacters) return name.substr(0, i) + "...";
        ++characters;
    }
    return name;
}
