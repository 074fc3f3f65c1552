/*
 * Prepares a signed-in lobby without a real server. SetUp points the game at a local HTTP server
 * and starts the network; openLobby then stores the account, plays the connect and sign-up events
 * and creates the scene. After that, reply injects server events, while sentCodes, sentCount and
 * photoRequests read what the lobby sent.
 */
#include "tests/screens/lobby/LobbyFixture.h"

#include <algorithm>

#include "app/BuildSettings.h"
#include "app/GameController.h"
#include "net/SEngineIO.h"

void LobbyTest::SetUp() {
    EntryScreenTest::SetUp();
    // One stand-in for the game server's web side: the probe answers, the own photo is missing.
    probe.answerEverything(200, "ok");
    probe.answer("/me.png", 404, "missing");
    BuildSettings::set("gameServerPort", std::to_string(probe.port()));
    BuildSettings::set("reachabilityAddress", probe.address());
    gc()->startNetwork();  // the network engine reads the port when it starts
}

MenuMain* LobbyTest::openLobby(const std::string& connectAs) {
    // The account facts go in before the scene is created, because the lobby shows name and level
    // as soon as it is built.
    gc()->setStringForKey("connectAs", connectAs);
    gc()->setStringForKey("userID", "me");
    gc()->setStringForKey("GuestName", "Ravi");
    gc()->setIntegerForKey("myLevel", 7);
    // A Facebook sign-in sends no photo upload; the lobby reads "connectAs" for itself.
    SEngineIO::getInstance()->connectAsFB("Ravi", "-", "token-1", "fb-1");
    socket()->injectConnect();
    reply(R"({"en":"SIGNUP","data":{"_id":"me","chips":5000}})");
    // Drops the sign-up traffic, so that later checks see the lobby's own requests.
    socket()->clearEmitted();
    gc()->createScene(GameController::kLobby, 0);
    harness.step();
    return screen<MenuMain>();
}

MenuMain* LobbyTest::openSettledLobby(const std::string& connectAs) {
    MenuMain* lobby = openLobby(connectAs);
    // The limit of 12 leaves room for the ten seconds a Facebook login's loading takes.
    if (lobby) advanceUntil([&] { return !lobby->state.isLoadingShown; }, 12);
    return lobby;
}

std::vector<std::string> LobbyTest::sentCodes() const {
    std::vector<std::string> codes;
    for (const SentRequest& request : sentRequests())
        codes.push_back(request.code);
    return codes;
}

int LobbyTest::photoRequests() const {
    int count = 0;
    for (const auto& request : probe.requests())
        count += request.target == "/me.png";
    return count;
}

int LobbyTest::sentCount(const std::string& code) const {
    const std::vector<std::string> codes = sentCodes();
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

void LobbyTest::reply(const std::string& plainJson) {
    // Encrypts the text first, so tests can write replies as readable JSON.
    socket()->injectEvent("res", SEngineIO::getInstance()->encryptClientString(plainJson));
}
