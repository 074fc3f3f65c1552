// The table against the local game server, in process: a signed-in guest sits at a public
// table, robots join, the countdown runs, and the leave options do what they say.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "tests/e2e/TableFlowFixture.h"

namespace {

// Takes one guest through a table visit in a single run, each stage starting from the state the
// last one left: seated, standing, seated again, moved to another table, back in the lobby. The
// table opens on its info, which has to be closed first because chooseLeaveOption waits for the
// plain table state. Server answers arrive in later frames, so results are polled.
TEST_F(TableFlow, AGuestPlaysAtAPublicTableStandsUpSwitchesAndLeaves) {
    GameController::getInstance()->createScene(GameController::kTable, 0);
    harness.step();
    ASSERT_TRUE(pumpUntil([this] { return seated(); })) << server.output();
    ASSERT_EQ(table()->gameState(), GamePlay::kTableInfo);
    table()->backBtnCallBack(nullptr);

    ASSERT_TRUE(pumpUntil([] { return occupiedSeats() >= 2; })) << "no robot sat down";
    ASSERT_TRUE(pumpUntil([] {
        // Matches only the start of the label, as the text after it changes while the countdown
        // runs.
        return table()->nodes.waitingLabel->getString().rfind("game starts in..", 0) == 0;
    })) << "no countdown";
    harness.capture("table-e2e/countdown.png");

    chooseLeaveOption("STANDUP");
    ASSERT_TRUE(pumpUntil([] { return table()->state.spectator; })) << "not a spectator";
    int empty = -1;
    // Stops at the first free seat; a full table leaves -1, which the assertion below catches
    // before it is used as an index.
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
    // A new room id alone is not enough: the guest must also be seated there. seated() comes
    // before the gameState() call because it also rejects a null table.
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
