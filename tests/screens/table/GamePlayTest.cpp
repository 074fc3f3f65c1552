// The table scene: the seat request, seating, arrivals and departures, the start countdown,
// standing up and sitting down, leaving, and connection loss.

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/LoadingLayer.h"
#include "screens/entry/MenuLoginMode.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/LeaveOptionsOverlay.h"
#include "table/overlays/LowChipsOverlay.h"
#include "table/overlays/TableInfoOverlay.h"
#include "table/rules/SeatNumbers.h"
#include "tests/screens/table/TableFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One way of opening the table and the single request it must send. Empty analytics means that no
// host call is checked.
struct SeatRequestCase {
    const char* playMode;
    int mode;
    const char* code;  // "" when nothing is sent
    const char* data;
    const char* analytics;
};

class SeatRequest : public TableTest, public ::testing::WithParamInterface<SeatRequestCase> {};

TEST_P(SeatRequest, FollowsThePlayMode) {
    const SeatRequestCase& c = GetParam();
    gc()->playMode = c.playMode;
    // Both keys are set for each case, though just one request uses each: 5000 is the private
    // table's "bv", and room-77 goes into the "JRB" request. The public and tournament buy-in of
    // 1000 has to come from elsewhere.
    gc()->setIntegerForKey("PTABLE", 5000);
    gc()->setStringForKey("notificationRoomID", "room-77");
    ASSERT_NE(openTable(c.mode), nullptr);
    // An empty play mode sends nothing, and the case ends before the game state is looked at.
    if (*c.code == 0) {
        EXPECT_TRUE(sentCodes().empty());
        return;
    }
    EXPECT_THAT(sentCodes(), ElementsAre(c.code));
    EXPECT_EQ(lastSent(c.code), c.data);
    if (*c.analytics) {
        EXPECT_TRUE(hostCalled(std::string("kochavaTracting(") + c.analytics + ")"));
    }
    EXPECT_EQ(table()->gameState(), GamePlay::kTable);
}

// In the last row mode 5 wins over the play mode: normalPlay would send "PLAY", but a request to
// join the stored room goes out.
INSTANTIATE_TEST_SUITE_P(
    Table, SeatRequest,
    ::testing::Values(
        SeatRequestCase{"normalPlay", 0, "PLAY", R"({"buyin":"1000","maxUser":"5","mode":"N"})",
                        "Play_with_varkos"},
        SeatRequestCase{"tournament", 0, "PLAY", R"({"buyin":"1000","maxUser":"5","mode":"T"})",
                        "Tournament"},
        SeatRequestCase{"private", 0, "PRR", R"({"bv":"5000","maxUser":"5"})", "Private_table"},
        SeatRequestCase{"", 0, "", "", ""},
        SeatRequestCase{"normalPlay", 5, "JRB", R"({"isSubscribe":"true","roomId":"room-77"})",
                        ""}),
    [](const ::testing::TestParamInfo<SeatRequestCase>& info) {
        // Test names must be unique and can't be empty, so a case without a code is called
        // Nothing. The index tells the two "PLAY" rows apart: PLAYMode0_0 and PLAYMode0_1.
        return std::string(*info.param.code ? info.param.code : "Nothing") + "Mode" +
               std::to_string(info.param.mode) + "_" + std::to_string(info.index);
    });

TEST_F(TableTest, SeatsRotateAroundTheLocalPlayerAndTheInfoShowsTheTable) {
    openTable();
    std::vector<SeatSpec> seats(5);
    seats[3] = {kMe, "Ann"};
    seats[0] = {"p0", "Ravi"};
    seats[4] = {"p4", "Asha", 2500, 1};
    seat(seats, ",\"crown_seat\":1");
    GamePlay* t = table();
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    // The local player always takes place 0 and the others follow in seat order around the table
    // of five: index 4 is one further, place 1, and index 0 is two further, place 2.
    EXPECT_EQ(t->state.localSeatIndex, 3);
    ASSERT_NE(t->state.seats[0], nullptr);
    EXPECT_EQ(t->state.seats[3]->background->getPosition(), seatPosition(0, window));
    EXPECT_EQ(t->state.seats[0]->background->getPosition(), seatPosition(2, window));  // upper left
    EXPECT_EQ(t->state.seats[4]->background->getPosition(), seatPosition(1, window));  // lower left
    EXPECT_TRUE(t->state.seats[3]->isInRound);
    EXPECT_FALSE(t->state.seats[3]->isPacked);
    EXPECT_FALSE(t->state.seats[0]->isInRound);
    EXPECT_TRUE(t->state.seats[0]->giftPanel->isVisible());
    EXPECT_FALSE(t->state.seats[1]->giftPanel->isVisible());
    // The crown's seat is given as a number, so 1 means index 0.
    EXPECT_TRUE(t->state.seats[0]->crown->isVisible());
    ASSERT_NE(t->nodes.seeButton, nullptr);
    EXPECT_FALSE(t->nodes.seeButton->isVisible());
    EXPECT_TRUE(t->nodes.table->isVisible());
    EXPECT_TRUE(t->nodes.dealer->isVisible());
    EXPECT_TRUE(t->nodes.waitingLabel->isVisible());

    EXPECT_EQ(t->gameState(), GamePlay::kTableInfo);
    EXPECT_TRUE(shown(t->overlays.info));
    EXPECT_EQ(t->overlays.info->tableType()->getString(), "PUBLIC TABLE");
    EXPECT_EQ(t->overlays.info->value(TableInfoOverlay::kBootValue)->getString(), "₹500");
    EXPECT_EQ(t->overlays.info->value(TableInfoOverlay::kMaximumBlinds)->getString(), "4");
    EXPECT_EQ(t->overlays.info->value(TableInfoOverlay::kChaalLimit)->getString(), "₹64,000");
    // L stands for lakh, 100,000, so the label reads 512,000. The chaal limit of 64,000 is below
    // one lakh and is written out.
    EXPECT_EQ(t->overlays.info->value(TableInfoOverlay::kPotLimit)->getString(), "₹5.12 L");
    EXPECT_EQ(t->state.bootValue, 500);
    EXPECT_EQ(t->state.chaalLimit, 64000);
}

TEST_F(TableTest, ASeatListOfAnyLengthIsReadAsFarAsItGoes) {
    openTable();
    // The list ends after index 1, yet the remaining seats are still built, with empty names, so
    // code that walks over the seats finds no null among them.
    seat({{"p0", "Ravi"}, {kMe, "Ann"}});  // two seats only
    GamePlay* t = table();
    EXPECT_EQ(t->state.localSeatIndex, 1);
    for (int i = 0; i < GamePlay::kSeats; ++i)
        ASSERT_NE(t->state.seats[i], nullptr) << "seat " << i;
    EXPECT_EQ(t->state.seats[4]->nameLabel->getString(), "");

    // Seven seats: the two past the fifth are no seats of this table.
    std::vector<SeatSpec> seven(7);
    seven[6] = {kMe, "Ann"};
    // The earlier seats are removed first; otherwise the null check below would find them and not
    // show whether this seating built any.
    t->removeSeats();
    harness.clearLog();
    seat(seven);
    // The own entry is at index 6, outside the five seats. Without a local seat there is nothing
    // to arrange the others around, so no seat is built at all.
    for (Player* p : t->state.seats)
        EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(harness.logContains("own seat")) << "an own seat number of 7 is not logged";
}

TEST_F(TableTest, ARefusedSeatOpensTheLowChipsNoticeWhichLeadsToTheLobby) {
    openTable();
    inject(R"({"en":"PLAY","err":true,"data":{}})");
    EXPECT_EQ(table()->gameState(), GamePlay::kLowChips);
    // The mark is set together with the notice, and ok has to clear it before the lobby opens.
    EXPECT_TRUE(gc()->isLowChips);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap(table()->overlays.lowChips->okButton()));
    EXPECT_FALSE(gc()->isLowChips);
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
}

TEST_F(TableTest, ASeatedArrivalIsGreetedAndAWatcherChangesNothing) {
    openTable();
    seatAtTable(0, {});
    GamePlay* t = table();
    inject(R"({"en":"NU","data":{"sno":3,"un":"Shankar","id":"r3","isScrb":true,"isJoin":true,)"
           R"("status":"","chips":9000,"isRobot":1,"rtype":"N"}})");
    // Number 3 is index 2. Names of more than five letters are cut to five and three dots:
    // "Shankar" becomes "Shank...".
    Player* arrived = t->state.seats[2];
    EXPECT_EQ(arrived->nameLabel->getString(), "Shank...");
    EXPECT_TRUE(arrived->giftPanel->isVisible());
    // Either of two greetings may come, so both are accepted.
    EXPECT_THAT(t->nodes.dealerMessage->getString(),
                ::testing::AnyOf("swagat che Shank...", "wel come Shank..."));
    harness.advance(0.2);
    EXPECT_EQ(t->nodes.dealerMessagePanel->getScale(), 1);
    harness.advance(2.1);
    EXPECT_EQ(t->nodes.dealerMessagePanel->getScale(), 0);

    // This arrival carries no seat number and must not be seated. A seated watcher would appear as
    // "Watch...", which is the text the loop looks for.
    inject(R"({"en":"NU","data":{"un":"Watcher","id":"w1","isJoin":true,"chips":1}})");
    for (Player* p : t->state.seats)
        EXPECT_NE(p->nameLabel->getString(), "Watch...");
}

TEST_F(TableTest, AnOpponentLeavingEmptiesTheSeatAndTheLastOneEndsTheRound) {
    openTable();
    seatAtTable(0, {1, 2});
    GamePlay* t = table();
    // The countdown runs before anyone leaves, so the checks can tell a departure that keeps it
    // from one that stops it.
    inject(R"({"en":"GS","data":{"timeToStart":5000}})");
    inject(R"({"en":"RU","data":{"sno":2,"id":"robot-1","winC":0,"rtype":"","crown_seat":0}})");
    Player* left = t->state.seats[1];
    EXPECT_EQ(t->nodes.dealerMessage->getString(), "Robo1 has left the table.");
    EXPECT_EQ(left->nameLabel->getString(), "");
    EXPECT_EQ(left->background->getOpacity(), 150);
    EXPECT_FALSE(left->giftPanel->isVisible());
    // Of three players two remain, enough for a round. When the next one goes the local player is
    // alone, and the countdown, the pot and the betting panel are all taken away.
    EXPECT_TRUE(t->isScheduled(GamePlay::kCountdownTimer)) << "two players still wait for the deal";

    inject(R"({"en":"RU","data":{"sno":3,"id":"robot-2","winC":0,"rtype":"","crown_seat":0}})");
    EXPECT_EQ(t->nodes.waitingLabel->getString(), "waiting for opponents..");
    EXPECT_TRUE(shown(t->nodes.waitingLabel));
    EXPECT_FALSE(t->nodes.potLabel->isVisible());
    EXPECT_FALSE(t->isScheduled(GamePlay::kCountdownTimer));
    EXPECT_TRUE(t->overlays.betting->isParked());
    // A countdown still running would write over the label within these three seconds.
    harness.advance(3);
    EXPECT_EQ(t->nodes.waitingLabel->getString(), "waiting for opponents..");
}

TEST_F(TableTest, TheCountdownOfFiveSecondsShowsEverySecondDownToZero) {
    openTable();
    seatAtTable(0, {1});
    GamePlay* t = table();
    inject(R"({"en":"GS","data":{"timeToStart":5000}})");
    EXPECT_EQ(t->nodes.potLabel->getString(), "₹ 0");
    std::vector<std::string> shownTexts;
    // The text is read before each frame and noted only when it changes, so 480 frames shrink to
    // seven texts. The first is the one from before the countdown: the event itself doesn't write
    // the 5, the first tick does. The time covers the six ticks from 5 to 0 with some to spare.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const std::string text = t->nodes.waitingLabel->getString();
        if (shownTexts.empty() || shownTexts.back() != text) shownTexts.push_back(text);
        harness.step();
    }
    EXPECT_THAT(shownTexts,
                ElementsAre("Waiting for opponents..", "game starts in.. 5", "game starts in.. 4",
                            "game starts in.. 3", "game starts in.. 2", "game starts in.. 1",
                            "game starts in.. 0"));
    EXPECT_FALSE(t->isScheduled(GamePlay::kCountdownTimer));
}

TEST_F(TableTest, AStartDelayOutOfAnyRangeNeitherOverflowsNorCountsBack) {
    openTable();
    seatAtTable(0, {1});
    // A negative delay is held at 0 instead of counting from -3.
    inject(R"({"en":"GS","data":{"timeToStart":-3000}})");
    EXPECT_EQ(table()->state.countdown, 0);
    // Converting a number as large as 1e300 to an integer type is undefined in C++, so it has to
    // be limited first. The check asks for a large value and leaves the exact limit open.
    inject(R"({"en":"GS","data":{"timeToStart":1e300}})");
    EXPECT_GT(table()->state.countdown, 1000000);
}

TEST_F(TableTest, StandingUpMakesASpectatorWhoSitsDownByTappingAnEmptySeat) {
    openTable();
    seatAtTable(0, {1});
    GamePlay* t = table();
    t->leaveBtnCallBack(nullptr);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap("STANDUP"));
    EXPECT_THAT(sentCodes(), ElementsAre("USR"));
    EXPECT_EQ(t->gameState(), GamePlay::kLeaveOptions) << "waits for the server's answer";

    // The answer frees number 1, index 0, and moves the crown to number 2, index 1. It also
    // switches the table to spectator mode; the tap on the button had just sent the request.
    inject(std::string(R"({"en":"USR","data":{"sno":1,"id":")") + kMe +
           R"(","un":"Ann","isJoin":true,"crown_seat":2}})");
    EXPECT_TRUE(t->state.spectator);
    EXPECT_EQ(t->gameState(), GamePlay::kTable);
    EXPECT_TRUE(t->state.seats[1]->crown->isVisible());
    // The seat given up is offered like the three that were empty before. Index 1 is still taken
    // by the robot and keeps its sign hidden.
    for (int empty : {0, 2, 3, 4}) {
        Player* chair = t->state.seats[empty];
        EXPECT_TRUE(chair->sitHere->isVisible()) << "seat " << empty;
        EXPECT_GT(chair->avatar->getNumberOfRunningActions(), 0u) << "the chair hops";
        EXPECT_FALSE(chair->giftPanel->isVisible());
    }
    EXPECT_FALSE(t->state.seats[1]->sitHere->isVisible());

    socket()->clearEmitted();
    ASSERT_TRUE(harness.tap(t->state.seats[1]->background));
    EXPECT_TRUE(sentCodes().empty()) << "a taken seat cannot be sat on";
    ASSERT_TRUE(harness.tap(t->state.seats[3]->background));
    EXPECT_THAT(sentCodes(), ElementsAre("SR"));
    // Sitting down names the seat by its number, so index 3 is sent as "4".
    EXPECT_THAT(lastSent("SR"), HasSubstr(R"("sno":"4")"));

    std::vector<SeatSpec> seats(5);
    seats[1] = {"robot-1", "Robo1", 8000, 1};
    const std::string data = roomData(
        seats, 2,
        std::string(R"(,"id":")") + kMe + R"(","sno":4,"un":"Ann","isScrb":true,"isJoin":true)");
    inject("{\"en\":\"SR\",\"data\":" + data + "}");
    EXPECT_FALSE(t->state.spectator);
    EXPECT_EQ(t->gameState(), GamePlay::kTable);
    EXPECT_EQ(t->state.localSeatIndex, 3);
    ASSERT_NE(t->state.seats[3], nullptr);
    EXPECT_TRUE(t->state.seats[3]->isInRound);
    // Index 0 showed its sign while the player was watching. It is hidden now because the seating
    // replaced the panels.
    EXPECT_FALSE(t->state.seats[0]->sitHere->isVisible()) << "the panels are built afresh";
}

TEST_F(TableTest, BackToLobbyLeavesTheRoomAndTheLeaveEventOpensTheLobby) {
    openTable();
    seatAtTable(0, {1});
    table()->leaveBtnCallBack(nullptr);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap("BACK-TO-LOBY"));
    // The button only asks to leave and shows the loading. The scene changes when the server's
    // "RU" arrives with the own id.
    EXPECT_THAT(sentCodes(), ElementsAre("RU"));
    EXPECT_TRUE(table()->overlays.loading->isShown());
    inject(std::string(R"({"en":"RU","data":{"sno":1,"id":")") + kMe +
           R"(","winC":3,"rtype":"","crown_seat":0}})");
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    // The "winC" of the leave event is handed to the lobby as the result of the stay.
    EXPECT_EQ(gc()->lastSessionResult, 3);
    // Emptied, so that a later event can't call into a table that is gone.
    EXPECT_FALSE(io()->playGameListener) << "the table's slots are emptied";
}

TEST_F(TableTest, SwitchingRoomRemovesTheSeatsAndTheNextSeatingRebuildsThem) {
    openTable();
    seatAtTable(0, {1});
    GamePlay* t = table();
    t->leaveBtnCallBack(nullptr);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap("SWITCHROOM"));
    EXPECT_THAT(sentCodes(), ElementsAre("SWITCH"));
    // The same event as for leaving, but "switch" as its type keeps the table scene open. The
    // seats go at once and stay null until the new room's data arrives, so nothing may use a seat
    // in between.
    inject(std::string(R"({"en":"RU","data":{"sno":1,"id":")") + kMe +
           R"(","winC":0,"rtype":"switch","crown_seat":0}})");
    EXPECT_EQ(t->gameState(), GamePlay::kSwitchingRoom);
    for (Player* p : t->state.seats)
        EXPECT_EQ(p, nullptr);

    std::vector<SeatSpec> seats(5);
    seats[2] = {kMe, "Ann"};
    // The new room seats the player at index 2 instead of 0, and the table goes straight to play
    // without opening the table info again.
    inject("{\"en\":\"SWITCH\",\"msg\":\"ok\",\"data\":" + roomData(seats, 3) + "}");
    EXPECT_EQ(t->gameState(), GamePlay::kTable);
    EXPECT_EQ(t->state.localSeatIndex, 2);
    EXPECT_EQ(t->nodes.waitingLabel->getString(), "Waiting opponent...");
    EXPECT_FALSE(t->overlays.loading->isShown());
    EXPECT_EQ(gc()->currentScene, GameController::kTable);
}

TEST_F(TableTest, WithoutASeatEveryLeaveButtonGoesToTheLobby) {
    openTable();
    table()->leaveBtnCallBack(nullptr);
    harness.advance(0.5);
    // CLOSE stands here for the leave buttons: before any seating even this one leaves the table.
    ASSERT_TRUE(harness.tap("CLOSE"));
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    // Without a seat there is nothing to leave: no "RU" (the lobby sends its own requests).
    const std::vector<std::string> codes = sentCodes();
    // Counts one code instead of expecting an empty list, because the lobby has already sent
    // requests of its own.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), "RU"), 0);
}

TEST_F(TableTest, TheTournamentTableOffersOnlyTwoLeaveButtonsLower) {
    // The mode has to be set before the table opens, as the positions are read right after it
    // without another event.
    gc()->playMode = "tournament";
    openTable();
    LeaveOptionsOverlay* leave = table()->overlays.leave;
    const float panelMiddle = leave->panelSize().height / 2;
    // The first button stands 65 above the panel's middle (165 - 100), the second 110 lower, 45
    // below the middle.
    EXPECT_EQ(leave->button(0)->getPositionY(), panelMiddle + 165 - 100);
    EXPECT_EQ(leave->button(1)->getPositionY(), panelMiddle + 165 - 100 - 110);
    EXPECT_TRUE(leave->button(1)->isEnabled());
    // The third button is hidden, whereas for the fourth it is the disabled state that counts.
    EXPECT_FALSE(leave->button(2)->isVisible());
    EXPECT_FALSE(leave->button(3)->isEnabled());
    EXPECT_FALSE(table()->nodes.inviteButton->isVisible());
}

TEST_F(TableTest, ALostConnectionLeavesForTheLoginScreenWithTheErrorMark) {
    openTable();
    seatAtTable(0, {1});
    socket()->injectClose();
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
    // The first frame changes the scene, and the second gives the login screen time to appear with
    // its error popup.
    harness.step();
    ASSERT_NE(MenuLoginMode::MenuLoginModeObject, nullptr);
    EXPECT_TRUE(MenuLoginMode::MenuLoginModeObject->isErrorPopupShown)
        << "the login screen shows the connection error the table marked";
}

TEST_F(TableTest, TappingASeatOpensItsProfileOnlyWhenSomebodySitsThere) {
    openTable();
    seatAtTable(0, {1});
    GamePlay* t = table();
    t->state.seats[1]->nameLabel->setString("Robo1");
    ASSERT_TRUE(harness.tap(t->state.seats[2]->background));
    EXPECT_EQ(t->gameState(), GamePlay::kTable) << "an empty seat opens nothing";
    // The picture opens the profile too, not just the seat's background. The request names seat
    // number 2, while selectedSeat keeps index 1.
    ASSERT_TRUE(harness.tap(t->state.seats[1]->avatar));
    EXPECT_EQ(t->gameState(), GamePlay::kProfile);
    EXPECT_THAT(lastSent("TUI"), HasSubstr(R"("sno":"2")"));
    EXPECT_EQ(t->state.selectedSeat, 1);
}

TEST_F(TableTest, CrownSeatsOutsideTheTableAreIgnored) {
    openTable();
    seatAtTable(0, {1});
    GamePlay* t = table();
    // A valid crown comes first, so that there is one to lose: number 6 lies past the fifth seat
    // and gives no seat the crown, yet the one on number 2 is taken off as well.
    t->setCrown(2);
    harness.clearLog();
    t->setCrown(6);
    for (Player* p : t->state.seats)
        EXPECT_FALSE(p->crown->isVisible());
    EXPECT_TRUE(harness.logContains("crown_seat"));
}

}  // namespace
