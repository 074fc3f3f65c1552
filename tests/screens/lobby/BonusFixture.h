#pragma once

// The lobby on the headless harness, signed in on the recording socket fake as "me", with
// the controller's bonus and video settings as the server's sign-up reply leaves them.

#include <string>
#include <vector>

#include "lobby/MenuMain.h"
#include "tests/screens/entry/EntryFixture.h"

class BonusLobbyTest : public EntryScreenTest {
  protected:
    static constexpr const char* kUserId = "me";

    void SetUp() override;
    void TearDown() override;

    // Builds the lobby as after login (or after a table stay) and takes the loading layer
    // away, as the own photo arriving would.
    MenuMain* openLobby(bool fromTable = false);
    // The server's answer to the lobby's "GUI" for the player: the balance.
    void answerOwnChips(int chips);
    // A server message as it arrives on "res".
    void serverSends(const std::string& plainJson);
    // Codes of the requests emitted since the lobby was built, decrypted.
    std::vector<std::string> sentCodes() const;
    // How often the host saw `call` ("showAds(3)", "kochavaTracting(Video_start)").
    int hostCalls(const std::string& call) const;

    MenuMain* lobby = nullptr;
};
