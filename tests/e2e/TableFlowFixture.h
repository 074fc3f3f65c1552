#pragma once

// The table in process against the local game server: a signed-in guest, the controller's
// play mode set, the headless harness pumped with a little real time for the network.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/harness/Harness.h"
#include "tests/unit/app/RecordingExtras.h"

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
        Game::installScreens();
        gc->startNetwork();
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
