// The betting panel on the local turn: exactly the flagged moves, what each move sends, the
// one-step doubling, seeing the cards, the reminder when an overlay is open, and presses
// ignored while one is.

#include <gmock/gmock.h>

#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "screens/entry/Notification.h"
#include "tests/screens/table/RoundFixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr int kMine = 3;  // seat number 4
// Seats have an index from 0 and a number from 1. Turn and card events name the number, while the
// moves sent from here carry the index, so the two constants must not be swapped.
constexpr int kMyNumber = kMine + 1;

class Betting : public RoundTest {};

TEST_F(Betting, ExactlyTheFlaggedMovesAreOfferedAndThePanelSlidesIn) {
    startRound(kMine, {0, 1});
    const struct {
        bool blind, chal, show, sideShow;
    } kFlags[] = {{true, false, false, false},
                  {false, true, false, true},
                  {false, true, true, false},
                  {true, false, true, false}};
    // The rows run on one panel without a reset, so a button left over from an earlier row fails
    // the next. The pack button has no flag and is expected in each row.
    for (const auto& f : kFlags) {
        myTurn(kMyNumber, 200, f.blind, f.chal, f.show, f.sideShow);
        EXPECT_EQ(shown(panel().blindButton()), f.blind);
        EXPECT_EQ(panel().blindButton()->isEnabled(), f.blind);
        EXPECT_EQ(shown(panel().chaalButton()), f.chal);
        EXPECT_EQ(shown(panel().showButton()), f.show);
        EXPECT_EQ(shown(panel().sideShowButton()), f.sideShow);
        EXPECT_EQ(panel().sideShowButton()->isEnabled(), f.sideShow);
        EXPECT_TRUE(shown(panel().packButton()));
        EXPECT_EQ(panel().stakeLabel()->getString(), "₹200");
        harness.advance(0.6);
        EXPECT_FLOAT_EQ(panel().getPositionY(), 15);  // 1280 x 720 is wider than 1.75
    }
    // The last row was a blind turn, and the seat hasn't looked at its cards.
    EXPECT_EQ(seatAt(kMine).headerText, "BLIND");
}

TEST_F(Betting, ThePanelRestsLowerOnNarrowerWindows) {
    const std::pair<float, float> kPlaces[] = {
        {16.0f / 9, 15}, {1.75f, 15}, {1.6f, -30}, {1.48f, -30}, {4.0f / 3, -60}};
    // The place changes in steps. 1.75 itself still belongs to the wide windows (16:9 is about
    // 1.78), 1.6 and 1.48 share the middle place, and 4:3, about 1.33, gets the lowest.
    for (const auto& [aspect, y] : kPlaces)
        EXPECT_FLOAT_EQ(BettingPanel::turnY(aspect), y) << aspect;
}

// One press and the message expected from it. With `doubled` the plus button is pressed first; the
// last three fields are the flags the message must carry, and a plain blind or chaal carries none
// of them.
struct MoveCase {
    const char* button;
    bool doubled;
    bool sideShow, show, pack;
};

TEST_F(Betting, EachMoveSendsTheLocalSeatIndexAndThePressedButtonsFlags) {
    const MoveCase kMoves[] = {
        {"blind", false, false, false, false},
        {"blind", true, false, false, false},
        {"chaal", false, false, false, false},
        {"chaal", true, false, false, false},
        {"pack", false, false, false, true},
        {"show_button", false, false, true, false},
        {"SIDE_SHOW_button", false, true, false, false},
        {"SIDE_SHOW_button", true, true, false, false},
    };
    startRound(kMine, {0, 1});
    for (const MoveCase& m : kMoves) {
        SCOPED_TRACE(std::string(m.button) + (m.doubled ? " doubled" : ""));
        // Show and side show are pressed on a chaal turn as well. The turn flags both of them for
        // each row, so the wanted button is there to press.
        const bool chaal = std::string(m.button) != "blind";
        myTurn(kMyNumber, 200, !chaal, chaal, true, true);
        // Cleared after the turn event, so that the exact match on "SM" below sees just what the
        // presses send. Pressing plus must therefore send nothing by itself.
        socket()->clearEmitted();
        clearSounds();
        if (m.doubled) {
            ASSERT_TRUE(press("plus_chal"));
        }
        ASSERT_TRUE(press(m.button));
        EXPECT_THAT(sentCodes(), ElementsAre("SM"));
        EXPECT_EQ(lastSent("SM"), moveText(kMine, m.doubled, m.sideShow, m.show, m.pack));
        EXPECT_THAT(soundsPlayed(), Contains("sfx_btn_press.mp3"));
        harness.advance(0.6);
        EXPECT_TRUE(panel().isParked());
        if (m.sideShow) {
            EXPECT_FALSE(shown(panel().sideShowButton()));
            EXPECT_EQ(seatAt(kMine).headerText, "Side Show");
        }
        if (m.pack) {
            EXPECT_TRUE(seatAt(kMine).isPacked);
            // The seat serves the remaining rows too, so the mark is taken off by hand; otherwise
            // the show and side show rows would start with a packed seat.
            seatAt(kMine).isPacked = false;
        }
    }
}

TEST_F(Betting, PlusDoublesOnceWithinTheChaalLimitAndTheOwnChips) {
    const struct {
        int chaalLimit, ownChips;
        bool plusEnabled;  // after the turn event
        const char* stakeAfterPlus;
        bool doubled;
    } kCases[] = {
        {1000, 700, true, "₹400", false},
        {1000, 800, true, "₹800", true},
        {700, 5000, false, "₹400", false},
        {800, 800, true, "₹800", true},
    };
    // The stake is 400, so plus needs 800. A limit of 700 switches the button off at the turn,
    // whereas own chips of 700 leave it on and the press has no effect. Reaching exactly 800 is
    // allowed for the limit and for the chips.
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.chaalLimit) + " / " + std::to_string(c.ownChips));
        startRound(kMine, {0, 1}, c.ownChips);
        // Must come before the turn event, which decides from the limit whether plus is enabled.
        t().state.chaalLimit = c.chaalLimit;
        myTurn(kMyNumber, 400, false, true, false, false);
        EXPECT_EQ(panel().plusButton()->isEnabled(), c.plusEnabled);
        EXPECT_EQ(panel().plusButton()->getOpacity(), c.plusEnabled ? 255 : 150);
        EXPECT_FALSE(panel().minusButton()->isEnabled());
        // The result of the press isn't asserted, because in the row with the limit of 700 the
        // button is disabled.
        press("plus_chal");
        EXPECT_EQ(panel().stakeLabel()->getString(), c.stakeAfterPlus);
        EXPECT_EQ(t().state.doubled, c.doubled);
        EXPECT_EQ(panel().minusButton()->isEnabled(), c.doubled);
        // Once per move: a second press changes nothing.
        press("plus_chal");
        EXPECT_EQ(panel().stakeLabel()->getString(), c.stakeAfterPlus);
        // Each row gets a new table. Taking down first and setting up again keeps the calls paired
        // with those the test framework makes around the body.
        TearDown();
        SetUp();
    }
}

TEST_F(Betting, MinusAfterPlusGivesTheStakeBackAndTheNextTurnResetsTheMove) {
    startRound(kMine, {0, 1});
    myTurn(kMyNumber, 400, false, true, false, false);
    ASSERT_TRUE(press("plus_chal"));
    // Minus takes 800 back to 400 and frees plus again. The later plus is left standing on
    // purpose, so that the next turn event has a doubled move to reset.
    ASSERT_EQ(t().state.currentStake, 800);
    ASSERT_TRUE(press("minus_chal"));
    EXPECT_EQ(t().state.currentStake, 400);
    EXPECT_EQ(panel().stakeLabel()->getString(), "₹400");
    EXPECT_FALSE(t().state.doubled);
    EXPECT_TRUE(panel().plusButton()->isEnabled());
    EXPECT_FALSE(panel().minusButton()->isEnabled());
    ASSERT_TRUE(press("plus_chal"));
    myTurn(kMyNumber, 400, false, true, false, false, 1);
    EXPECT_FALSE(t().state.doubled);
    EXPECT_TRUE(panel().plusButton()->isEnabled());
    EXPECT_FALSE(panel().minusButton()->isEnabled());
}

using Handler = void (GamePlay::*)(engine::Ref*);

TEST_F(Betting, EveryButtonIgnoresPressesWhileAnOverlayIsOpen) {
    // The handlers are called directly with a null sender instead of through the buttons, so
    // hidden or disabled buttons can't hide a missing check for the overlay. A new button handler
    // of the panel belongs in this list.
    const std::pair<const char*, Handler> kButtons[] = {
        {"blind", &GamePlay::blindBtnCallBack},
        {"chaal", &GamePlay::chaalBtnCallBack},
        {"pack", &GamePlay::packBtnCallBack},
        {"show", &GamePlay::showBtnCallBack},
        {"side show", &GamePlay::sideShowBtnCallBack},
        {"plus", &GamePlay::plusChalBtnCallBack},
        {"minus", &GamePlay::minusChalBtnCallBack},
        {"see", &GamePlay::seeBtnCallBack},
        {"accept", &GamePlay::sideShowAcceptCallBack},
        {"decline", &GamePlay::sideShowDeclineCallBack},
    };
    startRound(kMine, {0, 1});
    myTurn(kMyNumber, 400, true, false, true, true);
    for (int overlay : {GamePlay::kSettings, GamePlay::kChat, GamePlay::kLeaveOptions}) {
        t().setGameState(overlay);
        clearSounds();
        for (const auto& [name, handler] : kButtons) {
            (t().*handler)(nullptr);
            EXPECT_TRUE(sentCodes().empty()) << name << " in " << overlay;
            EXPECT_TRUE(soundsPlayed().empty()) << name << " in " << overlay;
        }
        // Nothing sent and no sound wouldn't reveal a change made locally, so the stake covers
        // plus and minus, and the packed mark covers pack.
        EXPECT_EQ(t().state.currentStake, 400);
        EXPECT_FALSE(seatAt(kMine).isPacked);
        t().setGameState(GamePlay::kTable);
    }
}

TEST_F(Betting, ATurnWhileAnOverlayIsOpenBringsTheReminder) {
    startRound(kMine, {0, 1});
    // Counts the Notification nodes directly below the table, so it notices a second reminder and
    // also one that never goes away.
    auto reminders = [this] {
        int count = 0;
        for (engine::Node* child : t().getChildren())
            count += dynamic_cast<Notification*>(child) ? 1 : 0;
        return count;
    };
    myTurn(kMyNumber, 400, true, false, false, false);
    EXPECT_EQ(reminders(), 0);
    t().setGameState(GamePlay::kSettings);
    myTurn(kMyNumber, 400, true, false, false, false, 1);
    EXPECT_EQ(reminders(), 1);
    EXPECT_THAT(soundsPlayed(), Contains("sfx_notification.mp3"));
    harness.advance(3);
    EXPECT_EQ(reminders(), 0);
}

TEST_F(Betting, SeeingDoublesTheStakeAndOffersTheSideShowOnlyAfterThePreviousSeatHasSeen) {
    // Me at index 2; the seat before me is index 1 (number 2), then index 0.
    const struct {
        const char* label;
        std::vector<int> seenBefore;  // seat numbers that have seen
        bool showOffered;
        bool sideShow;
    } kCases[] = {
        {"previous seat seen", {2}, false, true},
        {"previous seat blind", {1}, false, false},
        {"show on offer", {2}, true, false},
    };
    // In the second row number 1, index 0, has seen, but the seat directly before index 2 is index
    // 1, still blind, so no side show is offered. In the third row the right seat has seen, yet an
    // offered show keeps the side show away.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.label);
        startRound(2, {0, 1, 4});
        for (int number : c.seenBefore)
            event("SHOW_CARD_INFO", R"({"sno":)" + std::to_string(number) + R"(,"chal":true})");
        // Number 3 is the local seat, index 2. The turn is blind at a stake of 300, which seeing
        // raises to 600.
        myTurn(3, 300, true, false, c.showOffered, false);
        socket()->clearEmitted();
        ASSERT_TRUE(harness.tap("see_button"));
        EXPECT_FALSE(shown(t().nodes.seeButton));
        EXPECT_FALSE(seatAt(2).isBlind);
        EXPECT_TRUE(shown(panel().chaalButton()));
        EXPECT_FALSE(shown(panel().blindButton()));
        EXPECT_EQ(shown(panel().sideShowButton()), c.sideShow);
        EXPECT_EQ(panel().stakeLabel()->getString(), "₹600");
        // The request names the seat by its index, as text: "2" is the seat that events call
        // number 3.
        EXPECT_EQ(lastSent("SHOW_CARD"), R"({"roomId":"room-1","sno":"2","uid":"me-1"})");
        TearDown();
        SetUp();
    }
}

TEST_F(Betting, ASeatThatSeesJustBeforeMeOffersTheSideShowOnceIHaveSeen) {
    startRound(2, {0, 1, 4});
    myTurn(3, 300, true, false, false, false);
    ASSERT_TRUE(harness.tap("see_button"));
    // Hidden by hand, so that the button can be visible later only if the event showed it.
    showButton(panel().sideShowButton(), false);
    event("SHOW_CARD_INFO", R"({"sno":5,"chal":true})");  // not directly before me
    EXPECT_FALSE(shown(panel().sideShowButton()));
    EXPECT_EQ(seatAt(4).headerText, "CHAAL");
    EXPECT_FALSE(seatAt(4).isBlind);
    // Number 2 is index 1, directly before the local index 2. The event for number 5, index 4,
    // opened that seat's cards but didn't bring the offer.
    event("SHOW_CARD_INFO", R"({"sno":2,"chal":true})");
    EXPECT_TRUE(shown(panel().sideShowButton()));
    // Without "chal", or for a seat outside the table, nothing happens.
    event("SHOW_CARD_INFO", R"({"sno":1})");
    EXPECT_TRUE(seatAt(0).isBlind);
    harness.clearLog();
    // Number 6 would be index 5, one past the last seat. The event is logged and touches no seat.
    event("SHOW_CARD_INFO", R"({"sno":6,"chal":true})");
    EXPECT_TRUE(harness.logContains("seat number 6"));
}

TEST_F(Betting, ARefusedMoveOpensTheLowChipsNoticeAndAnAcceptedOneTakesThePanelAway) {
    startRound(kMine, {0, 1});
    myTurn(kMyNumber, 400, true, false, false, false);
    harness.advance(0.6);
    // The server's confirmation of the own move, number 4, parks the panel although no button was
    // pressed here.
    event("SM", R"({"sno":4})");
    harness.advance(0.6);
    EXPECT_TRUE(panel().isParked());
    // A refusal has its error mark beside "data", so the whole message is injected instead of
    // going through event().
    inject(R"({"en":"SM","err":true,"msg":"not your turn","data":{"msg":"not your turn"}})");
    EXPECT_EQ(t().gameState(), GamePlay::kLowChips);
}

}  // namespace
