#pragma once

#include <string>

#include <rapidjson/fwd.h>

class GameController;

// The server's answer to a sign-up, read here for both ways in: a Facebook login (the
// controller) and a guest (the guest profile screen).
namespace SignupReply {

// The two differ only in what a reply does to the stored best hand.
enum class Kind { Facebook, Guest };

// An accepted reply: empties the gift catalogue and stores the server's configuration, the
// player's level and the user id under "userID" ("" without "_id"). Only with "_id" are the
// daily bonus and the buy-in and bonus lists read; the lists are replaced, never added to.
// The first three items of a "hcard" list become the best hand; without a list a guest's
// best hand is emptied and a Facebook player's kept, and a Facebook reply that names
// "hcard" at all also empties "HighCard".
void store(GameController& gc, const rapidjson::Value& reply, Kind kind);

}  // namespace SignupReply

// A refused reply: "isBan" when "data" has it (even at 0), otherwise "isCountryDeny", and
// the top-level "msg".
struct SignupRefusal {
    int isBan = 0;
    bool isCountryDeny = false;
    std::string msg;

    static SignupRefusal read(const rapidjson::Value& reply);
};
