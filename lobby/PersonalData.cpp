/*
 * Picks the name, account type and Facebook id by login kind and copies country code and push id
 * unchanged, leaving `os` at its default.
 */
#include "lobby/PersonalData.h"

PersonalData personalDataOf(const std::string& connectAs, const std::string& guestName,
                            const std::string& facebookId, const std::string& facebookName,
                            const std::string& countryCode, const std::string& pushId) {
    PersonalData data;
    // The match is exact, so "guest" or an empty string takes the Facebook branch.
    if (connectAs == "Guest") {
        data.account = "guest";
        data.facebookId = "-";
        data.name = guestName;
    } else {
        data.account = "facebook";
        data.facebookId = facebookId;
        data.name = facebookName;
    }
    data.countryCode = countryCode;
    data.pushId = pushId;
    return data;
}
