/*
 * Prepares a lobby in which the bonus and reward-video settings are known numbers, so tests can
 * work out expected amounts. `SetUp` fills the controller first; `openBonusLobby` then builds the
 * screen from it.
 */
#include "tests/screens/lobby/BonusFixture.h"

#include <algorithm>

#include "app/HostCallbacks.h"

void BonusLobbyTest::SetUp() {
    LobbyTest::SetUp();
    HostCallbacks::restoreDefaultHandlers();
    GameController* controller = gc();
    controller->dailyBonusChips = {1000, 2000, 3000, 4000, 5000, 10000};
    controller->rewardVideoBonusChips = 1000;
    controller->rewardVideoTimeInMinutes = 2;
    controller->lastSessionResult = 0;
    controller->tableBuyIns = {1000, 5000};
    controller->friendIds.clear();
}

MenuMain* BonusLobbyTest::openBonusLobby(bool fromTable) {
    gc()->currentScene = fromTable ? GameController::kTable : GameController::kLoginMode;
    lobby = openLobby("Fb");
    if (lobby) lobby->hideLoadingLayer();
    return lobby;
}

void BonusLobbyTest::answerOwnChips(int chips) {
    reply(R"({"en":"GUI","data":{"_id":"me","uname":"Tester","chips":)" + std::to_string(chips) +
          "}}");
}

int BonusLobbyTest::hostCalls(const std::string& call) const {
    // Matches the whole recorded text, arguments included, so "showAds(3)" does not count
    // "showAds(2)".
    return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), call));
}
