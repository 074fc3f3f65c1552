// The private-table and tournament overlays: the amounts a slider position shows, the dimmed
// start buttons, the stored choice, empty lists, and the rules panel's flip.

#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Slider.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/PrivateTableView.h"
#include "lobby/overlays/TournamentInfoView.h"
#include "lobby/overlays/TournamentView.h"
#include "tests/screens/lobby/FriendsFixture.h"

namespace {

// Four entries give each one a quarter of the slider, which the percentages in the tests below
// build on.
const std::vector<int> kBoots = {1000, 5000, 10000, 50000};

// Moves the slider and then calls the lobby's handler itself with event 0, the one for a moved
// ball. The handler reads the position from the slider, so the percentage has to be set first. The
// flag picks the handler for the private table or for the tournament.
void slideTo(MenuMain* lobby, engine::Slider* slider, int percent, bool privateTable) {
    slider->setPercent(percent);
    if (privateTable)
        lobby->pTableSliderEvent(slider, 0);
    else
        lobby->sliderEvent(slider, 0);
}

TEST_F(FriendsLobbyTest, PrivateSliderSelectsTheBootAndShowsWhatFollowsFromIt) {
    MenuMain* lobby = openStakesLobby(20000, kBoots, {1000});
    ASSERT_NE(lobby, nullptr);
    PrivateTableView* view = lobby->privateTableView;
    EXPECT_EQ(view->slider->getPercent(), 25) << "the first boot, affordable";
    // The choice is written as soon as the lobby is built, before the player has opened the
    // overlay.
    EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), "1000");
    EXPECT_EQ(view->firstBootLabel->getString(), "₹1,000");
    EXPECT_EQ(view->lastBootLabel->getString(), "₹50,000");
    EXPECT_EQ(view->blindsLabel->getString(), "Number Of Blinds: 4");
    ASSERT_TRUE(harness.tap("private"));
    harness.advance(1.0);
    ASSERT_TRUE(lobby->state.isPrivateTableOpen);

    struct Step {
        int percent;
        const char* stored;
        bool affordable;
    };
    // The steps probe both sides of each border. With four boots a quarter is 25 wide and includes
    // its upper end: 25 is still the first boot, 26 is the second. Position 0 has no quarter below
    // it and counts as the first. With 20000 chips the boots up to 10000 can be paid, so only the
    // last quarter is dimmed.
    for (const Step& step :
         {Step{0, "1000", true}, Step{25, "1000", true}, Step{26, "5000", true},
          Step{50, "5000", true}, Step{51, "10000", true}, Step{75, "10000", true},
          Step{76, "50000", false}, Step{100, "50000", false}}) {
        slideTo(lobby, view->slider, step.percent, true);
        EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), step.stored) << step.percent;
        EXPECT_EQ(view->createButton->isEnabled(), step.affordable) << step.percent;
        EXPECT_EQ(view->createButton->getOpacity(), step.affordable ? 255 : 150) << step.percent;
        EXPECT_EQ(view->bootLabel->getOpacity(), step.affordable ? 255 : 150) << step.percent;
    }
    // 60 lies between 51 and 75, so the third boot is selected, and it can be paid.
    slideTo(lobby, view->slider, 60, true);
    EXPECT_EQ(view->bootLabel->getString(), "Boot amount: ₹10,000");
    EXPECT_EQ(view->potLimitLabel->getString(), "Pot limit: ₹1.02 Cr");
    // 12.80 lakh is 1,280,000, which is 128 times the boot of 10,000. The pot limit above is in
    // crore, each worth 10,000,000.
    EXPECT_EQ(view->maxBetLabel->getString(), "Max bet value: ₹12.80 L");
    harness.capture("lobby/private-table-affordable.png");

    // "create" leads to the reachability check and the private table.
    ASSERT_TRUE(harness.tap("create_btn"));
    // The choice is only pending while the server is being checked; gc() receives it as the play
    // mode on the way to the table.
    EXPECT_EQ(lobby->state.pendingPlayMode, "private");
    ASSERT_TRUE(advanceUntil([&] { return gc()->currentScene == GameController::kTable; }));
    EXPECT_EQ(gc()->playMode, "private");
    const rapidjson::Document room = lastSent("PRR");
    ASSERT_TRUE(room.IsObject());
    // The boot travels as text, not as a number, so it must be read with GetString.
    EXPECT_EQ(room["bv"].GetString(), std::string("10000"));
}

TEST_F(FriendsLobbyTest, PrivateSliderIgnoresOtherEventsAndAClosedOverlay) {
    MenuMain* lobby = openStakesLobby(20000, kBoots, {1000});
    ASSERT_NE(lobby, nullptr);
    engine::Slider* slider = lobby->privateTableView->slider;
    // The handler is called although the overlay was never opened, and must leave the stored boot
    // alone.
    slideTo(lobby, slider, 100, true);
    EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), "1000") << "the overlay is closed";
    ASSERT_TRUE(harness.tap("private"));
    // The slider already stands at 100 here, so only the kind of event keeps the last boot from
    // being stored.
    slider->setPercent(100);
    lobby->pTableSliderEvent(slider, 1);  // the ball pressed, not moved
    EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), "1000");
}

TEST_F(FriendsLobbyTest, UnaffordableSmallestBootDimsCreate) {
    // One chip less than the smallest boot, the closest case in which nothing can be paid.
    MenuMain* lobby = openStakesLobby(999, kBoots, {1000});
    ASSERT_NE(lobby, nullptr);
    PrivateTableView* view = lobby->privateTableView;
    // The slider rests at 0, not at 25 as it does when the first boot can be paid, although both
    // positions mean the same boot.
    EXPECT_EQ(view->slider->getPercent(), 0);
    EXPECT_FALSE(view->createButton->isEnabled());
    EXPECT_EQ(view->createButton->getOpacity(), 150);
    EXPECT_EQ(view->potLimitLabel->getOpacity(), 150);
    EXPECT_EQ(view->maxBetLabel->getOpacity(), 150);
    // The number of blinds keeps its full opacity while the amounts around it are dimmed.
    EXPECT_EQ(view->blindsLabel->getOpacity(), 255);
    EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), "1000");
    ASSERT_TRUE(harness.tap("private"));
    harness.advance(1.0);
    // The tap is expected to have no effect, so its result is not asserted; the empty pending mode
    // shows that no game was started.
    harness.tap("create_btn");
    EXPECT_EQ(lobby->state.pendingPlayMode, "");
    harness.capture("lobby/private-table-dimmed.png");
}

TEST_F(FriendsLobbyTest, EmptyListsShowNoAmountAndCannotStart) {
    // An empty list has neither a first entry nor a width for its steps, so the overlays have to
    // show a dash and block their buttons rather than look up an amount.
    MenuMain* lobby = openStakesLobby(50000, {}, {});
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(lobby->privateTableView->createButton->isEnabled());
    EXPECT_FALSE(lobby->privateTableView->slider->isEnabled());
    EXPECT_EQ(lobby->privateTableView->bootLabel->getString(), "Boot amount: -");
    EXPECT_FALSE(lobby->tournamentView->joinButton->isEnabled());
    EXPECT_EQ(lobby->tournamentView->buyInLabel->getString(), "-");
    EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), "");
    EXPECT_EQ(stored(SettingsKey::kTournamentBuyIn), "");
    ASSERT_TRUE(harness.tap("tournament"));
    // Calls the handler directly, so this holds even if the slider itself could not be moved.
    slideTo(lobby, lobby->tournamentView->slider, 100, false);
    EXPECT_EQ(stored(SettingsKey::kTournamentBuyIn), "");
    // The player's information arriving does not undo it.
    reply(R"({"en":"GUI","data":{"_id":"me","uname":"Ravi","chips":90000}})");
    // 90000 chips would pay for a great deal, but without an entry to join the button must stay
    // disabled.
    EXPECT_FALSE(lobby->tournamentView->joinButton->isEnabled());
}

TEST_F(FriendsLobbyTest, LongAndUnevenListsSelectAnEntryAtEveryPercentage) {
    // With 150 entries each one gets less than one percent of the slider, so a step width in whole
    // percents would come out as 0.
    std::vector<int> many;
    for (int n = 1; n <= 150; ++n)
        many.push_back(n * 100);
    MenuMain* lobby = openStakesLobby(1000000, {100, 200, 300}, many);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(harness.tap("private"));
    // Three entries give whole steps of 33, which end at 99. Position 100 lies beyond them and
    // must still select the last entry, not one past the end.
    slideTo(lobby, lobby->privateTableView->slider, 100, true);
    EXPECT_EQ(stored(SettingsKey::kPrivateTableBoot), "300") << "100 past three steps of 33";
    // The private table is closed first, so that the tournament button in the lobby can be tapped.
    harness.pressBack();
    ASSERT_TRUE(harness.tap("tournament"));
    slideTo(lobby, lobby->tournamentView->slider, 100, false);
    EXPECT_EQ(stored(SettingsKey::kTournamentBuyIn), "15000");
    slideTo(lobby, lobby->tournamentView->slider, 1, false);
    // One percent of 150 entries is 1.5, which falls into the second entry, 200.
    EXPECT_EQ(stored(SettingsKey::kTournamentBuyIn), "200");
}

// One round of the test below: the chips the player owns, and then the slider position, stored
// choice, label and button expected when the lobby opens.
struct TournamentStart {
    int ownChips;
    int percent;
    const char* stored;  // "": not written
    const char* buyIn;
    bool joinEnabled;
};

TEST_F(FriendsLobbyTest, TournamentStartsOnTheDearestAffordableBuyIn) {
    const std::vector<int> buyIns = {1000, 5000, 10000, 50000};
    // The fee counts as well: a buy-in of 10000 costs 10400, so 10399 chips start on 5000 and
    // 10400 chips on 10000. With 500 nothing can be paid, and the smallest is shown and stored but
    // cannot be joined. With 60000 the slider stays at 0, the first buy-in is shown and nothing is
    // stored.
    for (const TournamentStart& c : {TournamentStart{10399, 50, "5000", "₹5,000", true},
                                     TournamentStart{10400, 75, "10000", "₹10,000", true},
                                     TournamentStart{500, 0, "1000", "₹1,000", false},
                                     TournamentStart{60000, 0, "", "₹1,000", true}}) {
        MenuMain* lobby = openStakesLobby(c.ownChips, kBoots, buyIns);
        ASSERT_NE(lobby, nullptr);
        TournamentView* view = lobby->tournamentView;
        EXPECT_EQ(view->slider->getPercent(), c.percent) << c.ownChips;
        // In the last round the empty text also shows that the choice stored in the round before
        // has not carried over.
        EXPECT_EQ(stored(SettingsKey::kTournamentBuyIn), c.stored) << c.ownChips;
        EXPECT_EQ(view->buyInLabel->getString(), c.buyIn) << c.ownChips;
        EXPECT_EQ(view->joinButton->isEnabled(), c.joinEnabled) << c.ownChips;
        // Each round starts on a fresh connection, so the old one is destroyed here.
        SEngineIO::destroyInstance();
    }
}

TEST_F(FriendsLobbyTest, TournamentSliderShowsFeeAndWinAndDimsWhatIsNotAffordable) {
    MenuMain* lobby = openStakesLobby(10399, kBoots, {1000, 5000, 10000, 50000});
    ASSERT_NE(lobby, nullptr);
    TournamentView* view = lobby->tournamentView;
    ASSERT_TRUE(harness.tap("tournament"));
    harness.advance(1.0);
    // 60 lies in the third quarter, which selects 10000. The fee of 400 is 4 percent of it, and
    // the win of 50,000 is five times the buy-in.
    slideTo(lobby, view->slider, 60, false);
    EXPECT_EQ(stored(SettingsKey::kTournamentBuyIn), "10000");
    EXPECT_EQ(view->buyInLabel->getString(), "₹10,000");
    EXPECT_EQ(view->entryFeeLabel->getString(), "₹400");
    EXPECT_EQ(view->winAmountLabel->getString(), "WIN AMOUNT: ₹50,000");
    EXPECT_FALSE(view->joinButton->isEnabled()) << "10399 chips do not pay 10000 and 400";
    EXPECT_EQ(view->winAmountLabel->getOpacity(), 150);
    harness.capture("lobby/tournament-dimmed.png");

    // 30 lies in the second quarter, so 5000 is selected, and 10399 chips cover it together with
    // its fee.
    slideTo(lobby, view->slider, 30, false);
    EXPECT_TRUE(view->joinButton->isEnabled());
    EXPECT_EQ(view->entryFeeLabel->getOpacity(), 255);
    harness.capture("lobby/tournament-affordable.png");
    ASSERT_TRUE(harness.tap("join_tournament_button"));
    ASSERT_TRUE(advanceUntil([&] { return gc()->currentScene == GameController::kTable; }));
    EXPECT_EQ(gc()->playMode, "tournament");
    const rapidjson::Document play = lastSent("PLAY");
    ASSERT_TRUE(play.IsObject());
    EXPECT_EQ(play["mode"].GetString(), std::string("T"));
    // As with the boot of a private table, the amount is sent as text.
    EXPECT_EQ(play["buyin"].GetString(), std::string("5000"));
}

TEST_F(FriendsLobbyTest, TheRulesButtonWaitsThenFlipsToTheRulesAndBack) {
    MenuMain* lobby = openStakesLobby(20000, kBoots, {1000, 5000});
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(harness.tap("tournament"));
    // The button is blocked while the panel is still coming in, so a flip cannot start in the
    // middle of that animation.
    EXPECT_FALSE(lobby->tournamentView->rulesButton->isEnabled());
    harness.advance(1.0);
    ASSERT_TRUE(lobby->tournamentView->rulesButton->isEnabled());
    ASSERT_TRUE(harness.tap("about_icon"));
    EXPECT_TRUE(lobby->state.isTournamentInfoOpen);
    EXPECT_FALSE(lobby->tournamentView->rulesButton->isVisible());
    harness.advance(0.5);
    // The flip is made from the horizontal scale: one panel narrows to 0 and the other widens to
    // 1. Half a second is enough for both halves.
    EXPECT_FLOAT_EQ(lobby->tournamentView->panel->getScaleX(), 0);
    EXPECT_FLOAT_EQ(lobby->tournamentInfoView->panel->getScale(), 1);
    harness.capture("lobby/tournament-rules.png");

    // Back closes only the rules on top; the tournament overlay beneath stays open.
    harness.pressBack();
    EXPECT_FALSE(lobby->state.isTournamentInfoOpen);
    EXPECT_TRUE(lobby->state.isTournamentOpen);
    harness.advance(0.5);
    EXPECT_FLOAT_EQ(lobby->tournamentInfoView->panel->getScaleX(), 0);
    EXPECT_FLOAT_EQ(lobby->tournamentView->panel->getScale(), 1);
    EXPECT_TRUE(lobby->tournamentView->rulesButton->isVisible());
}

}  // namespace
