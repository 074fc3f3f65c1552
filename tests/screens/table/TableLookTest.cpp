// Screenshots of the table for people to look at (under <build>/test-output/screenshots/
// table/): an empty table waiting, a full table of five with a celebrity, each overlay open.
// The assertions are on what a person must be able to read, not on pixels.

#include <gmock/gmock.h>

#include "engine/render/Label.h"
#include "table/Player.h"
#include "table/overlays/LowChipsOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "tests/screens/table/TableFixture.h"

namespace {

class TableLook : public TableTest {
  protected:
    void shot(const std::string& name) {
        EXPECT_FALSE(harness.capture("table/" + name + ".png").empty()) << name;
    }
};

TEST_F(TableLook, EmptyTableWaiting) {
    openTable();
    seatAtTable(2, {});
    harness.advance(1);
    EXPECT_TRUE(shown(table()->nodes.waitingLabel));
    shot("empty-table-waiting");
}

TEST_F(TableLook, FullTableOfFiveAndEveryOverlay) {
    gc()->friendsData = {Friends("f1", "Asha Friend"), Friends("f2", "Ravi Friend")};
    openTable();
    std::vector<SeatSpec> seats = {{"p0", "Meera", 125000, 1},
                                   {"p1", "Karan Malhotra", 2500, 1},
                                   {kMe, "Ann", 50000},
                                   {"p3", "Star", 99000000, 0, "C"},
                                   {"p4", "Dev", 740, 1}};
    seat(seats, ",\"crown_seat\":2");
    harness.advance(1);
    shot("overlay-table-info");
    table()->backBtnCallBack(nullptr);
    // Everyone has arrived: their names are on their seats.
    for (int i : {0, 1, 3, 4})
        table()->onUserJoinRoomDone(0, i + 1, io()->seatUsers[i]);
    inject(R"({"en":"GS","data":{"timeToStart":5000}})");
    harness.advance(1.5);
    for (int i : {0, 1, 3, 4})
        EXPECT_FALSE(table()->state.seats[i]->nameLabel->getString().empty()) << i;
    shot("full-table-of-five");

    const std::vector<std::pair<int, const char*>> overlays = {
        {GamePlay::kSettings, "overlay-settings"}, {GamePlay::kLeaveOptions, "overlay-leave"},
        {GamePlay::kLevelUp, "overlay-level-up"},  {GamePlay::kLowChips, "overlay-low-chips"},
        {GamePlay::kChat, "overlay-chat"},         {GamePlay::kProfile, "overlay-profile"},
        {GamePlay::kInvite, "overlay-invite"},     {GamePlay::kDealerTip, "overlay-tip"},
        {GamePlay::kGifts, "overlay-gifts"}};
    for (const auto& [state, name] : overlays) {
        GamePlay* t = table();
        if (state == GamePlay::kProfile) t->overlays.profile->showCard(1);
        t->setGameState(state);
        harness.advance(0.6);
        shot(name);
        harness.pressBack();
        if (state == GamePlay::kLowChips) {
            t->overlays.lowChips->close();
            t->setGameState(GamePlay::kTable);
        }
        harness.advance(0.3);
    }
    table()->showLoadingLayer();
    harness.advance(1);
    shot("overlay-loading");
}

}  // namespace
