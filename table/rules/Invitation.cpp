/*
 * Builds both texts as picojson values and returns them serialized, leaving quoting and escaping
 * to the library.
 */
#include "table/rules/Invitation.h"

#include <picojson.h>

namespace invitation {

std::string messageText(const std::string& name, const std::string& roomId) {
    picojson::object message{{"msg", picojson::value(name)}, {"room_id", picojson::value(roomId)}};
    return picojson::value(message).serialize();
}

std::string pushBody(const std::string& name, const std::string& facebookId,
                     const std::vector<std::string>& pushIds) {
    // With no push ids the field is still written, as an empty array.
    picojson::array receivers;
    for (const std::string& id : pushIds)
        receivers.emplace_back(id);
    picojson::object contents{{"en", picojson::value(name + " invites you to play 3Patti")}};
    picojson::object data{{"user_name", picojson::value(name)},
                          {"oparations", picojson::value("invitations")},
                          {"user_id", picojson::value(facebookId)}};
    // A picojson object is a sorted map, so the keys come out in alphabetical order whatever order
    // they are listed in here.
    picojson::object body{{"contents", picojson::value(contents)},
                          {"include_player_ids", picojson::value(receivers)},
                          {"data", picojson::value(data)}};
    return picojson::value(body).serialize();
}

}  // namespace invitation
