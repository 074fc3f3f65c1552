#pragma once

// The lobby's fixture with the controller's bonus and video settings as the server's sign-up
// reply leaves them, for a Facebook player whose photo is not waited for.

#include <string>

#include "tests/screens/lobby/LobbyFixture.h"

class BonusLobbyTest : public LobbyTest {
  protected:
    void SetUp() override;

    // Builds the lobby as after login (or after a table stay) and takes the loading layer
    // away, as the own photo arriving would.
    MenuMain* openBonusLobby(bool fromTable = false);
    // The server's answer to the lobby's "GUI" for the player: the balance.
    void answerOwnChips(int chips);
    // How often the host saw `call` ("showAds(3)", "kochavaTracting(Video_start)").
    int hostCalls(const std::string& call) const;

    MenuMain* lobby = nullptr;
};
