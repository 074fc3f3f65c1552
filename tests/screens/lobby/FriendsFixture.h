#pragma once

// The lobby for the friends, invitation and stake tests: a Facebook player (logged in or not)
// whose lobby is rebuilt with chosen buy-in lists and chips, the loading layer taken away as
// the own photo would; and the server's friend, user-information and notification replies.

#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

#include "tests/screens/lobby/LobbyFixture.h"

class FriendsLobbyTest : public LobbyTest {
  protected:
  public:
    struct Buddy {
        std::string id;
        std::string name;
        int chips;
    };
    struct Invite {
        std::string sender;
        std::string nid;
        std::string room;  // "" writes a message without "room_id"
    };

  protected:
    // The lobby as after login, with these lists and own chips known when it is built, and
    // "PTABLE" and "TBUYIN" emptied just before, so a test sees what this lobby writes.
    MenuMain* openStakesLobby(int ownChips, std::vector<int> privateBuyIns,
                              std::vector<int> tableBuyIns, const std::string& connectAs = "Fb");
    // A Facebook player's lobby (`loggedIn` says what the plug-in reports) whose friends
    // have all answered, so the polling runs.
    MenuMain* openLobbyWithFriends(const std::vector<Buddy>& friends, bool loggedIn = true);
    void replyFriendIds(const std::vector<std::string>& ids);
    void replyUserInfo(const Buddy& buddy);
    void replyNotifications(const std::vector<Invite>& invites);
    // The "data" of the last request of `code` sent since the record was cleared.
    rapidjson::Document lastSent(const std::string& code) const;
    // The names shown on the invitation list, top row first.
    std::vector<std::string> listedNames(MenuMain* lobby) const;
    // The accept ("checkbox1") or decline ("deny") button of a row of the invitation list.
    engine::MenuItemSprite* rowButton(const std::string& name, int row) const;

    TestFacebook* facebook = nullptr;
};
