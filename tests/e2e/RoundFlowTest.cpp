// Whole rounds against the local game server's robots, in process: a signed-in guest takes
// the moves a person would (blind, see, chaal with and without doubling, side shows asked and
// answered, pack, show) with the deck steered through the control endpoint so that some
// rounds are won and some lost; after each result the chips label equals the server's
// balance. Screenshots of the steps go to the build's e2e-shots folder.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include <rapidjson/document.h>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "table/overlays/SideShowRequestOverlay.h"
#include "table/rules/ChipsFormat.h"
#include "tests/e2e/InProcessGame.h"

namespace {

constexpr double kServerSpeed = 8;
constexpr int kMostRounds = 16;

class RoundFlow : public InProcessGame {
  protected:
    RoundFlow() : InProcessGame(kServerSpeed, std::chrono::milliseconds(2)) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startGame("E2E-ROUND-DEVICE"));
        GameController* gc = GameController::getInstance();
        gc->currentScene = 2;
        gc->playMode = "normalPlay";
        gc->isLowChips = false;
        gc->setIntegerForKey("TBUYIN", 0);
        gc->setBoolForKey(SettingsKey::kStrengthMeter, true);
        signInGuest("Rounder");
    }

    static GamePlay& t() { return *GamePlay::gamePlayObject; }
    static Player& me() { return *t().state.seats[t().state.localSeatIndex]; }
    static int myNumber() { return t().state.localSeatIndex + 1; }
    static BettingPanel& panel() { return *t().overlays.betting; }
    static int occupiedSeats() {
        int count = 0;
        for (const auto& user : SEngineIO::getInstance()->seatUsers)
            count += user.isOccupied ? 1 : 0;
        return count;
    }

    // The server's balance of this account, from the control endpoint's list of tables.
    int serverChips() {
        rapidjson::Document reply;
        reply.Parse(server.get("/control/rooms").body.c_str());
        if (!reply.IsObject() || !reply.HasMember("rooms") || !reply["rooms"].IsArray()) return -1;
        const std::string id = SEngineIO::getInstance()->myUserId;
        for (const auto& room : reply["rooms"].GetArray()) {
            for (const auto& seat : room["seats"].GetArray()) {
                if (seat.IsObject() && seat["id"].GetString() == id) return seat["chips"].GetInt();
            }
        }
        return -1;
    }

    // The next deal: to win, aces for me and pairs for the robots (hands they neither drop at
    // once nor fear, so they go on to side shows and shows); to lose, a weak hand for me and
    // the aces for one robot.
    void steerDeal(bool toWin) {
        static const char* kPairs[] = {R"(["F-9-","C-9-","K-4-"])", R"(["F-8-","C-8-","L-4-"])",
                                       R"(["F-7-","C-7-","C-4-"])", R"(["F-6-","C-6-","F-4-"])"};
        std::string hands = "\"" + std::to_string(myNumber()) + "\":";
        hands += toWin ? R"(["K-14-","L-14-","C-14-"])" : R"(["K-2-","L-3-","C-5-"])";
        const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
        int robots = 0;
        for (int i = 0; i < static_cast<int>(users.size()) && robots < 4; ++i) {
            if (i == t().state.localSeatIndex || !users[i].isOccupied) continue;
            hands += ",\"" + std::to_string(i + 1) + "\":";
            hands += toWin ? kPairs[robots] : R"(["K-14-","L-14-","C-14-"])";
            if (!toWin) break;
            ++robots;
        }
        ASSERT_TRUE(server.control(R"({"action":"nextDeal","uid":")" +
                                   SEngineIO::getInstance()->myUserId + R"(","hands":{)" + hands +
                                   "}}"));
    }

    // The name on the winning hand's plate while it shows.
    void noteHandName(std::set<std::string>& names) const {
        if (auto* plate = t().getChildByName("winningHand"))
            names.insert(static_cast<engine::Label*>(plate->getChildren().front())->getString());
    }

    static bool atRest(const engine::Node* layer, float y) {
        return layer->getPositionY() == y && layer->getNumberOfRunningActions() == 0;
    }

    void shot(const std::string& name) {
        if (shots.insert(name).second) harness.capture("round-e2e/" + name + ".png");
    }

    // One move of the local player when the panel is in; the moves taken are counted.
    void playTurn(bool toWin) {
        if (!atRest(&panel(), BettingPanel::turnY(1280.0f / 720))) return;
        shot("turn");
        const bool blind = me().isBlind;
        auto press = [this](const char* name, const char* what) {
            if (harness.tap(name)) moves.insert(what);
        };
        if (blind && moves.count("blind") == 0) {
            press("blind", "blind");
            return;
        }
        if (blind && t().nodes.seeButton->isEnabled()) {
            ASSERT_TRUE(harness.tap("see_button"));
            moves.insert("see");
            return;  // the cards come back; the move follows on a later frame
        }
        if (blind) {
            press(panel().blindButton()->isVisible() ? "blind" : "chaal", "blind");
            return;
        }
        if (!toWin) {
            press("pack", "pack");
            return;
        }
        if (panel().sideShowButton()->isVisible() && moves.count("side show") == 0) {
            press("SIDE_SHOW_button", "side show");
        } else if (panel().showButton()->isVisible()) {
            press("show_button", "show");
        } else {
            const bool doubling = moves.count("chaal doubled") == 0 &&
                                  panel().plusButton()->isEnabled() && harness.tap("plus_chal");
            press("chaal", doubling ? "chaal doubled" : "chaal");
        }
    }

    // Answers a side show asked of me: yes the first time, no the second.
    void answerSideShow() {
        if (!atRest(t().overlays.sideShow, 10)) return;
        shot("side-show-request");
        const bool accept = answers.count("accepted") == 0;
        if (harness.tap(accept ? "checkbox1" : "deny"))
            answers.insert(accept ? "accepted" : "declined");
    }

    int winnerSeat() const {
        for (int i = 0; i < GamePlay::kSeats; ++i) {
            const Player* seat = t().state.seats[i];
            // A seat that has left keeps its last header text, hidden.
            if (seat && seat->isInRound && seat->headerText == "WINNER" &&
                seat->headerLabel->isVisible())
                return i;
        }
        return -1;
    }

    std::set<std::string> moves, answers, shots;
};

TEST_F(RoundFlow, AGuestPlaysWholeRoundsWinningAndLosingAgainstRobots) {
    GameController::getInstance()->createScene(GameController::kTable, 0);
    harness.step();
    ASSERT_TRUE(pumpUntil([] {
        return GamePlay::gamePlayObject && GamePlay::gamePlayObject->nodes.dealer->isVisible();
    })) << server.output();
    t().backBtnCallBack(nullptr);

    int won = 0, lost = 0;
    std::set<std::string> handNames;
    ASSERT_TRUE(pumpUntil([] { return occupiedSeats() >= 2; }, 60)) << "no robot sat down";
    steerDeal(true);
    for (int round = 0; round < kMostRounds; ++round) {
        const bool toWin = round % 2 == 0;
        // A new round has begun once the last one's winner is a player like the others again.
        ASSERT_TRUE(pumpUntil([this] { return winnerSeat() < 0 && me().isInRound; }, 60))
            << server.output();
        ASSERT_TRUE(pumpUntil([this] { return winnerSeat() >= 0; }, 90,
                              [&] {
                                  playTurn(toWin);
                                  answerSideShow();
                              }))
            << "no result in round " << round << "\n"
            << server.output();
        noteHandName(handNames);
        const int winner = winnerSeat();
        (winner == t().state.localSeatIndex ? won : lost)++;
        shot(winner == t().state.localSeatIndex ? "result-won" : "result-lost");
        steerDeal(!toWin);
        // The chips label follows the server's balance once the cut has arrived.
        EXPECT_TRUE(pumpUntil(
            [this] { return me().bottomText == "₹ " + tableChipsFormat(serverChips()); }, 10))
            << me().bottomText << " vs " << serverChips();
        const bool everything =
            won > 0 && lost > 0 && !handNames.empty() && answers.size() == 2 && moves.size() == 7;
        if (everything) break;
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
    for (const char* move : {"blind", "see", "chaal", "chaal doubled", "side show", "pack", "show"})
        EXPECT_EQ(moves.count(move), 1u) << move;
    EXPECT_EQ(answers.size(), 2u) << "robots asked too rarely";
    EXPECT_EQ(handNames.count("triple"), 1u);
}

}  // namespace
