#pragma once

#include <string>

// One friend of the player as the lobby lists it.
struct Friends {
    Friends(std::string userId, std::string name)
        : name(std::move(name)), userId(std::move(userId)) {}

    int reserved1 = 0;
    int chips = 0;
    std::string pushId;
    std::string name;
    std::string userId;
    std::string reserved2;
    int reserved3 = 0;
};
