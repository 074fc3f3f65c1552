#pragma once

#include <string>

// What the personal-data screen tells the player the game keeps.
struct PersonalData {
    std::string name;
    std::string account;     // "guest" or "facebook"
    std::string facebookId;  // "-" for a guest
    std::string countryCode;
    std::string pushId;
    std::string os = "android";
};

// The facts for a player logged in as `connectAs` ("Guest", else Facebook), from the stored
// names and ids and the controller's country and push id.
PersonalData personalDataOf(const std::string& connectAs, const std::string& guestName,
                            const std::string& facebookId, const std::string& facebookName,
                            const std::string& countryCode, const std::string& pushId);
