#pragma once

// The lobby on the headless harness, signed in on the recording socket fake: the entry
// screens' fixture plus a signed-in session, the requests the lobby sends, and a stand-in for
// the reachability probe.

#include <string>
#include <vector>

#include "lobby/MenuMain.h"
#include "tests/screens/entry/EntryFixture.h"

class LobbyTest : public EntryScreenTest {
  protected:
    void SetUp() override;

    // Signs in on a fresh socket, stores the account facts and builds the lobby.
    MenuMain* openLobby(const std::string& connectAs = "Guest");
    // The same, then waits until the loading layer has gone (the photo never comes here).
    MenuMain* openSettledLobby(const std::string& connectAs = "Guest");
    // Event codes of the requests emitted since the socket's record was last cleared.
    std::vector<std::string> sentCodes() const;
    int sentCount(const std::string& code) const;
    void reply(const std::string& plainJson);
    // Downloads of the own photo the stand-in has seen.
    int photoRequests() const;

    // The game server's web side: the reachability probe answers 200, the own photo 404.
    LoopbackHttpServer probe;
};
