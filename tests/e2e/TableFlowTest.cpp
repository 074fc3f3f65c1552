// The table against the local game server, in process: a signed-in guest sits at a public
// table, robots join, the countdown runs, and the leave options do what they say.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/UserDefault.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/harness/Harness.h"
#include "tests/unit/app/RecordingExtras.h"

namespace {

class TableFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
        BuildSettings::reset();
        BuildSettings::set("gameServerHost", "127.0.0.1");
        BuildSettings::set("gameServerPort", std::to_string(server.port()));
        engine::UserDefault::getInstance().setStorePath(data.path() + "/store.sqlite");
        GameController* gc = GameController::getInstance();
        delete gc->extras;
        auto* host = new RecordingExtras();
        host->text = "E2E-TABLE-DEVICE";
        gc->extras = Extras::createWith(host);
        gc->currentScene = 2;
        gc->playMode = "normalPlay";
        gc->isLowChips = false;
        gc->friendsData.clear();
        gc->setIntegerForKey("TBUYIN", 0);
        auto* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));

        SEngineIO* io = SEngineIO::getInstance();
        io->connectAsGuest("Tabler", "-");
        ASSERT_TRUE(pumpUntil([io] { return io->connectionState == 2; })) << "no sign-up answer\n"
                                                                          << server.output();
        gc->setStringForKey("userID", io->myUserId);
    }

    void TearDown() override {
        SEngineIO::destroyInstance();
        engine::UserDefault::getInstance().close();
    }

    // Frames with a little real time for the network, until `done` or the bound.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 40) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return done();
    }

    static GamePlay* table() { return GamePlay::gamePlayObject; }
    static int occupiedSeats() {
        int count = 0;
        for (const auto& user : SEngineIO::getInstance()->seatUsers)
            count += user.isOccupied ? 1 : 0;
        return count;
    }
    bool seated() const {
        GamePlay* t = table();
        return t && t->nodes.dealer->isVisible() && t->state.seats[t->state.localSeatIndex] &&
               !t->state.spectator;
    }
    // Opens the leave options from the table and taps one of them.
    void chooseLeaveOption(const std::string& name) {
        ASSERT_TRUE(pumpUntil([] { return table()->gameState() == GamePlay::kTable; }));
        table()->leaveBtnCallBack(nullptr);
        harness.advance(0.5);
        ASSERT_TRUE(harness.tap(name)) << name;
    }

    e2e::DevServer server;
    e2e::TempDir data;
    harness::Harness harness;
};

TEST_F(TableFlow, AGuestPlaysAtAPublicTableStandsUpSwitchesAndLeaves) {
    GameController::getInstance()->createScene(GameController::kTable, 0);
    harness.step();
    ASSERT_TRUE(pumpUntil([this] { return seated(); })) << server.output();
    ASSERT_EQ(table()->gameState(), GamePlay::kTableInfo);
    table()->backBtnCallBack(nullptr);

    ASSERT_TRUE(pumpUntil([] { return occupiedSeats() >= 2; })) << "no robot sat down";
    ASSERT_TRUE(pumpUntil([] {
        return table()->nodes.waitingLabel->getString().rfind("game starts in..", 0) == 0;
    })) << "no countdown";
    harness.capture("table-e2e/countdown.png");

    chooseLeaveOption("STANDUP");
    ASSERT_TRUE(pumpUntil([] { return table()->state.spectator; })) << "not a spectator";
    int empty = -1;
    for (int i = 0; i < GamePlay::kSeats && empty < 0; ++i) {
        if (!SEngineIO::getInstance()->seatUsers[i].isOccupied) empty = i;
    }
    ASSERT_GE(empty, 0);
    EXPECT_TRUE(table()->state.seats[empty]->sitHere->isVisible());
    ASSERT_TRUE(harness.tap(table()->state.seats[empty]->background));
    ASSERT_TRUE(pumpUntil([this] { return seated(); })) << "did not sit down again";
    EXPECT_EQ(table()->state.localSeatIndex, empty);

    const std::string firstRoom = SEngineIO::getInstance()->currentRoom.roomId;
    chooseLeaveOption("SWITCHROOM");
    ASSERT_TRUE(pumpUntil([&firstRoom, this] {
        return SEngineIO::getInstance()->currentRoom.roomId != firstRoom && seated() &&
               table()->gameState() == GamePlay::kTable;
    })) << "the table was not rebuilt";
    EXPECT_EQ(GameController::getInstance()->currentScene, GameController::kTable);

    chooseLeaveOption("BACK-TO-LOBY");
    ASSERT_TRUE(pumpUntil([] {
        return GameController::getInstance()->currentScene == GameController::kLobby;
    })) << "the lobby did not open";
    harness.step();
    EXPECT_EQ(GamePlay::gamePlayObject, nullptr);
}

}  // namespace
