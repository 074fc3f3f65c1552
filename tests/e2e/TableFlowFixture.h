#pragma once

// The table in process against the local game server: a signed-in guest, the controller's
// play mode set, the headless harness pumped with a little real time for the network.

#include <string>

#include "app/GameController.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "tests/e2e/InProcessGame.h"

class TableFlow : public InProcessGame {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startGame("E2E-TABLE-DEVICE"));
        GameController* gc = GameController::getInstance();
        gc->currentScene = 2;
        gc->playMode = "normalPlay";
        gc->isLowChips = false;
        gc->friendsData.clear();
        gc->setIntegerForKey("TBUYIN", 0);
        signInGuest("Tabler");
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
};
