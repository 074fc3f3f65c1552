#include "tests/screens/lobby/BonusFixture.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/HostCallbacks.h"
#include "net/SEngineIO.h"

void BonusLobbyTest::SetUp() {
    EntryScreenTest::SetUp();
    HostCallbacks::restoreDefaultHandlers();
    GameController* controller = gc();
    controller->dailyBonusChips = {1000, 2000, 3000, 4000, 5000, 10000};
    controller->rewardVideoBonusChips = 1000;
    controller->rewardVideoTimeInMinutes = 2;
    controller->lastSessionResult = 0;
    controller->tableBuyIns = {1000, 5000};
    controller->friendIds.clear();
    controller->setStringForKey("connectAs", "Fb");
    controller->setStringForKey("userID", kUserId);
    controller->setStringForKey("GuestName", "Tester");

    // Signed in, so that the lobby's requests are sent.
    SEngineIO* io = SEngineIO::getInstance();
    io->connectAsFB("Tester", "-", "token-1", "fb-1");
    socket()->injectConnect();
    answerSignup(std::string("{\"en\":\"SIGNUP\",\"data\":{\"_id\":\"") + kUserId +
                 "\",\"chips\":50000}}");
    ASSERT_EQ(io->connectionState, 2);
}

void BonusLobbyTest::TearDown() {
    lobby = nullptr;
    EntryScreenTest::TearDown();
}

MenuMain* BonusLobbyTest::openLobby(bool fromTable) {
    gc()->currentScene = fromTable ? GameController::kTable : GameController::kLoginMode;
    socket()->clearEmitted();
    gc()->createScene(GameController::kLobby, 0);
    harness.step();
    lobby = screen<MenuMain>();
    if (lobby) lobby->hideLoadingLayer();
    return lobby;
}

void BonusLobbyTest::serverSends(const std::string& plainJson) {
    socket()->injectEvent("res", SEngineIO::getInstance()->encryptClientString(plainJson));
}

void BonusLobbyTest::answerOwnChips(int chips) {
    serverSends(std::string("{\"en\":\"GUI\",\"data\":{\"_id\":\"") + kUserId +
                "\",\"uname\":\"Tester\",\"chips\":" + std::to_string(chips) + "}}");
}

std::vector<std::string> BonusLobbyTest::sentCodes() const {
    std::vector<std::string> codes;
    for (const std::string& text : socket()->emittedOn("req")) {
        rapidjson::Document envelope;
        envelope.Parse(SEngineIO::getInstance()->decryptServerString(text).c_str());
        if (!envelope.HasParseError() && envelope.IsObject() && envelope.HasMember("en") &&
            envelope["en"].IsString())
            codes.push_back(envelope["en"].GetString());
    }
    return codes;
}

int BonusLobbyTest::hostCalls(const std::string& call) const {
    return static_cast<int>(std::count(host->calls.begin(), host->calls.end(), call));
}
