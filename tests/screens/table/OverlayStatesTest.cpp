// The table's overlay state machine: the entry actions of each state and the back key in
// every state.

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/MenuItem.h"
#include "table/Player.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/DealerTipOverlay.h"
#include "table/overlays/GiftOverlay.h"
#include "table/overlays/InviteOverlay.h"
#include "table/overlays/LeaveOptionsOverlay.h"
#include "table/overlays/LevelUpOverlay.h"
#include "table/overlays/LowChipsOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "table/overlays/SettingsOverlay.h"
#include "table/overlays/TableInfoOverlay.h"
#include "tests/screens/table/TableFixture.h"

namespace {

using Layers = std::vector<const engine::Node*>;

// The friends are stored before openTable(), so they are in place at whatever moment the invite
// overlay reads them. The table then has the local player at index 0 and one robot at index 1.
class OverlayStates : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        gc()->friendsData = {Friends("f1", "Asha"), Friends("f2", "Ravi")};
        openTable();
        seatAtTable(0, {1});
    }
    // shownLayers() sees only what is listed here: an overlay missing from this list could stay
    // open without failing a test. The betting panel also lives in Overlays but is left out.
    Layers allLayers() const {
        const GamePlay::Overlays& o = table()->overlays;
        return {o.settings, o.chat, o.profile, o.leave,   o.invite,
                o.tip,      o.info, o.gift,    o.levelUp, o.lowChips};
    }
    // Returns the layers themselves rather than a count, so one comparison with Layers{layer}
    // proves both that the right layer is open and that no other one is.
    Layers shownLayers() const {
        Layers out;
        for (const engine::Node* layer : allLayers())
            if (shown(layer)) out.push_back(layer);
        return out;
    }
};

TEST_F(OverlayStates, EachStateOpensItsOwnLayerAndStateOneClosesThemAll) {
    GamePlay* t = table();
    const GamePlay::Overlays& o = t->overlays;
    const std::vector<std::pair<int, const TableOverlay*>> cases = {
        {GamePlay::kChat, o.chat},          {GamePlay::kProfile, o.profile},
        {GamePlay::kLeaveOptions, o.leave}, {GamePlay::kInvite, o.invite},
        {GamePlay::kDealerTip, o.tip},      {GamePlay::kTableInfo, o.info},
        {GamePlay::kGifts, o.gift},         {GamePlay::kSettings, o.settings},
        {GamePlay::kLevelUp, o.levelUp},    {GamePlay::kLowChips, o.lowChips},
    };
    // States whose panel scales from 0 to 1 on entry. Chat, profile and invite are not among them,
    // so their scale is not checked.
    const std::set<int> growing = {
        GamePlay::kLeaveOptions, GamePlay::kDealerTip, GamePlay::kTableInfo, GamePlay::kGifts,
        GamePlay::kSettings,     GamePlay::kLevelUp,   GamePlay::kLowChips};
    // All cases run on the same table, so each pass must end in kTable with nothing open, or the
    // next one starts from a wrong state.
    for (const auto& [state, layer] : cases) {
        SCOPED_TRACE(state);
        t->setGameState(state);
        EXPECT_EQ(t->gameState(), state);
        EXPECT_EQ(shownLayers(), Layers{layer});
        if (growing.count(state)) {
            // No frame has run since setGameState(), so the scale must still be 0; the half second
            // that follows is enough for the growth to finish at 1.
            EXPECT_EQ(layer->panel()->getScaleX(), 0) << "the panel waits before it grows";
            harness.advance(0.5);
            EXPECT_FLOAT_EQ(layer->panel()->getScaleX(), 1);
        }
        // The level-up and low-chips layers are closed by their own buttons.
        if (state == GamePlay::kLevelUp) t->overlays.levelUp->close();
        if (state == GamePlay::kLowChips) t->overlays.lowChips->close();
        // kCloseInvite stores kTable by itself, which makes the next setGameState(kTable) a repeat
        // without effect in this case.
        if (state == GamePlay::kInvite) t->setGameState(GamePlay::kCloseInvite);
        t->setGameState(GamePlay::kTable);
        EXPECT_TRUE(shownLayers().empty());
        // These four are checked after every case, not just their own, so a panel left unfolded by
        // an earlier state is caught as well.
        for (const TableOverlay* folded :
             std::initializer_list<const TableOverlay*>{o.settings, o.gift, o.tip, o.info}) {
            EXPECT_EQ(folded->panel()->getScaleX(), 0);
        }
    }
    EXPECT_TRUE(hostCalled("kochavaTracting(Chat)"));
    EXPECT_TRUE(hostCalled("kochavaTracting(Invite_Friends)"));
}

// The blocks share one table and run in order. Each goes back to kTable before the next state,
// because setting the current state again would skip the entry actions under test.
TEST_F(OverlayStates, SpecialEntryActions) {
    GamePlay* t = table();
    // Low chips marks the notice as shown.
    t->setGameState(GamePlay::kLowChips);
    EXPECT_TRUE(gc()->isLowChips);
    t->overlays.lowChips->close();
    t->setGameState(GamePlay::kTable);

    // The leave options enable the buttons a press disabled.
    t->overlays.leave->button(0)->setEnabled(false);
    // The button was disabled while the table was still in kTable, so only the entry into
    // kLeaveOptions can have enabled it again.
    t->setGameState(GamePlay::kLeaveOptions);
    EXPECT_TRUE(t->overlays.leave->button(0)->isEnabled());
    t->setGameState(GamePlay::kTable);

    // The invite overlay watches its check boxes every frame: 1 to 4 enable sending.
    t->setGameState(GamePlay::kInvite);
    // The check boxes are read in the frame update, not when they change, so a frame has to pass
    // before the button reflects them. Here none is selected: 0 is below the range.
    harness.step();
    EXPECT_FALSE(t->overlays.invite->sendButton()->isEnabled());
    t->overlays.invite->boxes()[0]->setSelected(true);
    harness.step();
    EXPECT_TRUE(t->overlays.invite->sendButton()->isEnabled());
    t->setGameState(GamePlay::kCloseInvite);
    EXPECT_EQ(t->gameState(), GamePlay::kTable) << "closing the invite stores state 1";
    EXPECT_FALSE(shown(t->overlays.invite));
    // With the watch still running, an empty selection would disable the button on the next frame.
    // That it stays enabled shows the watch ended with the overlay.
    t->overlays.invite->boxes()[0]->setSelected(false);
    harness.step();
    EXPECT_TRUE(t->overlays.invite->sendButton()->isEnabled()) << "no longer watched";

    // A room switch removes the seats.
    t->setGameState(GamePlay::kSwitchingRoom);
    for (Player* p : t->state.seats)
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(t->nodes.seeButton, nullptr);

    // Setting the same state again does nothing.
    t->setGameState(GamePlay::kTable);
    t->setGameState(GamePlay::kSettings);
    harness.advance(0.5);
    // Hides the layer behind the state machine's back. If the repeated kSettings ran its entry
    // actions, the layer would be visible again.
    t->overlays.settings->setVisible(false);
    t->setGameState(GamePlay::kSettings);
    EXPECT_FALSE(t->overlays.settings->isVisible());
}

// One row of the back key table: the state entered first, the state expected after the key, and
// whether an invite is still pending when it is pressed.
struct BackKeyCase {
    int from;
    int after;
    bool privateTable;
};

class BackKey : public OverlayStates, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, LeadsWhereTheStateSays) {
    const BackKeyCase& c = GetParam();
    GamePlay* t = table();
    // At 0 the flag makes the table info lead on to the invite; the key press uses this up and
    // leaves -1.
    if (c.privateTable) t->state.privateInviteFlag = 0;
    t->setGameState(c.from);
    // Lets an opening panel finish before the key is pressed; the shorter wait afterwards gives
    // the table time to handle it.
    harness.advance(0.5);
    harness.pressBack();
    harness.advance(0.2);
    EXPECT_EQ(t->gameState(), c.after);
    // Other results keep a layer open, such as kInvite after a private table's info, so empty
    // layers are demanded only for kTable.
    if (c.after == GamePlay::kTable) {
        EXPECT_TRUE(shownLayers().empty());
    }
    if (c.privateTable) {
        EXPECT_EQ(t->state.privateInviteFlag, -1);
    }
}

// The two kTableInfo rows differ only in the pending invite. The last two rows expect the state to
// stay as it is: the key does not leave a room switch or the low-chips notice.
INSTANTIATE_TEST_SUITE_P(
    Table, BackKey,
    ::testing::Values(BackKeyCase{GamePlay::kTable, GamePlay::kLeaveOptions, false},
                      BackKeyCase{GamePlay::kLeaveOptions, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kInvite, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kTableInfo, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kTableInfo, GamePlay::kInvite, true},
                      BackKeyCase{GamePlay::kLevelUp, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kChat, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kProfile, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kDealerTip, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kGifts, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kSettings, GamePlay::kTable, false},
                      BackKeyCase{GamePlay::kSwitchingRoom, GamePlay::kSwitchingRoom, false},
                      BackKeyCase{GamePlay::kLowChips, GamePlay::kLowChips, false}),
    [](const ::testing::TestParamInfo<BackKeyCase>& info) {
        // Without the suffix both kTableInfo rows would get the same name, and GoogleTest requires
        // unique names within a suite.
        return "State" + std::to_string(info.param.from) +
               (info.param.privateTable ? "Private" : "");
    });

TEST_F(OverlayStates, SettingsSwitchesFlipTheirStoredSettings) {
    GamePlay* t = table();
    t->settingBtnCallBack(nullptr);
    harness.advance(0.5);
    ASSERT_EQ(t->gameState(), GamePlay::kSettings);
    ASSERT_TRUE(harness.tap("Background"));
    // The default passed is the opposite of the expected value, here and after the second tap, so
    // a key that was never written fails the test.
    EXPECT_TRUE(gc()->getBoolForKey("BackgroundSound", false));
    EXPECT_TRUE(gc()->isBGMEnabled);
    ASSERT_TRUE(harness.tap("Background"));
    EXPECT_FALSE(gc()->getBoolForKey("BackgroundSound", true));
    EXPECT_FALSE(gc()->isBGMEnabled);
    ASSERT_TRUE(harness.tap("Effect"));
    EXPECT_TRUE(gc()->isSFXEnabled);

    // The meter of a hand still played blind stays hidden until the hand is seen.
    Player* local = t->state.seats[0];
    // A precondition: only for a blind hand does the switch store the setting while the panel
    // stays hidden.
    ASSERT_TRUE(local->isBlind);
    ASSERT_TRUE(harness.tap("meter"));
    EXPECT_TRUE(gc()->getBoolForKey("StrengthMeter", false));
    EXPECT_FALSE(local->meterPanel->isVisible());
    ASSERT_TRUE(harness.tap("back"));
    EXPECT_EQ(t->gameState(), GamePlay::kTable);
}

TEST_F(OverlayStates, TheInfoOfANewPrivateTableLeadsToTheInviteOnce) {
    GamePlay* t = table();
    t->state.privateInviteFlag = 0;
    t->infoBtnCallBack(nullptr);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap(t->overlays.info->okButton()));
    EXPECT_EQ(t->gameState(), GamePlay::kInvite);
    // Returns to kTable, so the second round starts like the first, except that the flag has been
    // used up and OK now leads to the table.
    t->setGameState(GamePlay::kCloseInvite);
    t->infoBtnCallBack(nullptr);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap(t->overlays.info->okButton()));
    EXPECT_EQ(t->gameState(), GamePlay::kTable);
}

TEST_F(OverlayStates, TheLevelUpOkReturnsToTheTable) {
    GamePlay* t = table();
    t->setGameState(GamePlay::kLevelUp);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap("ok_button"));
    EXPECT_EQ(t->gameState(), GamePlay::kTable);
    EXPECT_FALSE(t->overlays.levelUp->isVisible());
    // The panel must be folded back to 0 as well as hidden, so that the next level-up can grow
    // from nothing again.
    EXPECT_EQ(t->overlays.levelUp->panel()->getScaleX(), 0);
}

}  // namespace
