#pragma once

#include <string>
#include <vector>

// What an invitation to the table says: the text kept with the friend's notification and the
// push notification's body. Both are written by a JSON writer, so a name or room id with
// quotes, backslashes or control characters stays one value of its own field.
namespace invitation {

// {"msg": name, "room_id": roomId}
std::string messageText(const std::string& name, const std::string& roomId);
// {"contents": {"en": "<name> invites you to play 3Patti"}, "data": {"oparations":
// "invitations", "user_id": facebookId, "user_name": name}, "include_player_ids": [...]}
std::string pushBody(const std::string& name, const std::string& facebookId,
                     const std::vector<std::string>& pushIds);

}  // namespace invitation
