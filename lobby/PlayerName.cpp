/*
 * Walks the name byte by byte, counting only bytes that begin a UTF-8 character, and cuts before
 * the first one beyond the limit.
 */
#include "lobby/PlayerName.h"

namespace {
constexpr size_t kPlayerCharacters = 10;
constexpr size_t kFriendCharacters = 12;

bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}
}  // namespace

std::string shortName(const std::string& name, size_t shown) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (!startsCharacter(static_cast<unsigned char>(name[i]))) continue;
        // With a limit of 10, ten characters return whole; an eleventh triggers the cut.
        if (characters == shown) return name.substr(0, i) + "...";
        ++characters;
    }
    return name;
}

std::string shortPlayerName(const std::string& name) {
    return shortName(name, kPlayerCharacters);
}

std::string shortFriendName(const std::string& name) {
    return shortName(name, kFriendCharacters);
}
