// The table's social features against the local game server: chat both ways, gifts for one
// seat and for everybody, a dealer tip and a profile card with the server's statistics.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "net/detail/JsonRead.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/GiftOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "table/rules/NameFormat.h"
#include "table/rules/SeatStatistics.h"
#include "tests/e2e/TableFlowFixture.h"

namespace {

// Builds a table where the guest is seated, the info is closed and at least one robot is present,
// then exercises what players can send each other. SetUp fills the controller's gift lists before
// the table opens, since no lobby has run to do it. The tests act through taps, callbacks or the
// control endpoint and poll labels and textures with pumpUntil, because the answers come over the
// network in later frames. The network engine's seatUsers and the table's state.seats share one
// 0-based seat index, which the helpers rely on.
class TableSocial : public TableFlow {
  protected:
    void SetUp() override {
        TableFlow::SetUp();
        // A failed ASSERT leaves only the base SetUp, not this one, so without the check the setup
        // would carry on without a started game.
        if (HasFatalFailure()) return;
        GameController* gc = GameController::getInstance();
        // The catalogue the lobby keeps from the server's "GI".
        gc->giftNames = {"Rose",    "Tea",   "Cake",  "Sweets", "Ice cream", "Drink",
                         "Bouquet", "Teddy", "Watch", "Ring",   "Car",       "Crown"};
        // Matches giftNames and giftImageUrls by index: entry 0 is Rose at 100 with gift1.png,
        // entry 11 is Crown at 25000 with gift12.png. The three lists must stay equally long.
        gc->giftPrices = {100, 150, 200, 300, 400, 500, 750, 1000, 2000, 5000, 10000, 25000};
        gc->giftImageUrls.clear();
        for (int i = 1; i <= 12; ++i)
            gc->giftImageUrls.push_back("/gifts/giftc1/gift" + std::to_string(i) + ".png");
        // Pictures kept from an earlier run would satisfy the gift test's file check without a
        // download. Removing a file that does not exist is no error.
        for (int i = 1; i <= 12; ++i)
            std::filesystem::remove(writable("gift" + std::to_string(i) + ".png"));
        // The chips of the sign-up, as the lobby would have kept them.
        SEngineIO::getInstance()->setMyChips(50000);

        gc->createScene(GameController::kTable, 0);
        harness.step();
        ASSERT_TRUE(pumpUntil([this] { return seated(); })) << server.output();
        table()->backBtnCallBack(nullptr);
        ASSERT_TRUE(pumpUntil([this] { return robotSeat() >= 0; })) << "no robot sat down";
    }
    void TearDown() override {
        // The gift lists belong to the shared controller rather than to the fixture, so they are
        // emptied here before the base class tears down.
        GameController* gc = GameController::getInstance();
        gc->giftNames.clear();
        gc->giftPrices.clear();
        gc->giftImageUrls.clear();
        TableFlow::TearDown();
    }

    static std::string writable(const std::string& name) {
        return engine::FileUtils::getInstance().getWritablePath() + name;
    }
    // The first occupied seat that holds a robot of type "N", or -1 when there is none. Robots
    // come and go, so a test that needs the same one throughout keeps the index instead of asking
    // again.
    static int robotSeat() {
        const auto& users = SEngineIO::getInstance()->seatUsers;
        for (size_t i = 0; i < users.size(); ++i) {
            if (users[i].isOccupied && users[i].isRobot == 1 && users[i].rtype == "N")
                return static_cast<int>(i);
        }
        return -1;
    }
    // Refers to the live seat entry and does not check the index, so a -1 from robotSeat() must be
    // ruled out first.
    static const SEngineIO::userInfo& userAt(int seat) {
        return SEngineIO::getInstance()->seatUsers[seat];
    }
    // Waits for the state instead of testing it once, and gives false after pumpUntil's default of
    // 40 seconds.
    bool inState(int state) {
        return pumpUntil([state] { return table()->gameState() == state; });
    }
    // Any texture other than `before` counts as the gift, so `before` has to be read ahead of the
    // purchase. Sending the picture a seat already shows would not be noticed.
    bool giftShown(int seat, const engine::Texture2D* before) {
        return pumpUntil([seat, before] {
            return table()->state.seats[seat]->giftPicture->getTexture() != before;
        });
    }
};

TEST_F(TableSocial, ChatGoesToTheHistoryAndPopsTheRightSeats) {
    GamePlay* t = table();
    ASSERT_TRUE(inState(GamePlay::kTable));
    t->chatBtnCallBAck(nullptr);
    engine::EditBox* box = t->overlays.chat->chatBox();
    // The box needs the keyboard open before the typed text and the return key can reach it.
    box->openKeyboard();
    harness.typeText("hello robots");
    harness.pressReturn();
    Player* own = t->state.seats[t->state.localSeatIndex];
    ASSERT_TRUE(pumpUntil([own] { return own->chatText->getString() == "HELLO ROBOTS"; }))
        << "the server's echo pops the own seat";
    EXPECT_EQ(t->social.chatTexts.back(), "you:\nHELLO ROBOTS");
    EXPECT_EQ(t->social.chatTexts.size(), 1u) << "the echo is not a second line";

    const int robot = robotSeat();
    // A copy, because the live entry may change while frames are pumped and the name is compared
    // again at the end.
    const SEngineIO::userInfo user = userAt(robot);
    // The message is delivered to the guest's account (uid) but carries the robot's id and name as
    // its sender, so the robot's seat has to pop and not the guest's. Its text stays in lower
    // case, unlike the guest's own line above.
    ASSERT_TRUE(server.control(
        R"({"action":"send","uid":")" + SEngineIO::getInstance()->myUserId +
        R"(","en":"SENDMSG","data":{"msg":"well played","type":"NORMAL","senderId":")" +
        user.userId + R"(","un":")" + user.userName + R"("}})"));
    ASSERT_TRUE(pumpUntil(
        [t, robot] { return t->state.seats[robot]->chatText->getString() == "well played"; }));
    EXPECT_EQ(t->social.chatTexts.back(), user.userName + ":\nwell played");
}

TEST_F(TableSocial, AGiftForOneSeatAndAGiftForEverybody) {
    GamePlay* t = table();
    // Only the first and the last of the twelve pictures are waited for.
    ASSERT_TRUE(pumpUntil([] {
        return engine::FileUtils::getInstance().isFileExist(writable("gift1.png")) &&
               engine::FileUtils::getInstance().isFileExist(writable("gift12.png"));
    })) << "the gift pictures were not downloaded from the game server";
    ASSERT_TRUE(inState(GamePlay::kTable));
    const int robot = robotSeat();
    ASSERT_TRUE(harness.tap(t->state.seats[robot]->giftPanel));
    ASSERT_EQ(t->gameState(), GamePlay::kGifts);
    harness.advance(0.6);
    harness.capture("table-e2e/gifts-all.png");

    const engine::Texture2D* before = t->state.seats[robot]->giftPicture->getTexture();
    ASSERT_TRUE(harness.tap("BUY"));
    ASSERT_TRUE(pumpUntil([this] { return harness.find("flyingGift") != nullptr; }));
    harness.capture("table-e2e/gift-in-flight.png");
    ASSERT_TRUE(giftShown(robot, before)) << "the gift did not reach the robot's slot";

    // The gift panel can be opened again only from the plain table, so the first purchase has to
    // be over.
    ASSERT_TRUE(inState(GamePlay::kTable));
    // Empty seats are skipped, so the position in this list is not the seat number: with seats 0
    // and 3 taken, the second entry is seat 3. Hence the pairs.
    std::vector<std::pair<int, const engine::Texture2D*>> seats;
    for (int i = 0; i < GamePlay::kSeats; ++i) {
        if (userAt(i).isOccupied && t->state.seats[i])
            seats.emplace_back(i, t->state.seats[i]->giftPicture->getTexture());
    }
    ASSERT_TRUE(harness.tap(t->state.seats[robot]->giftPanel));
    harness.advance(0.6);
    // The robot's slot already shows the first gift, and giftShown needs a different texture, so
    // another gift is picked before buying for all.
    t->overlays.gift->giftButtons()[1]->activate();
    ASSERT_TRUE(harness.tap("BUY_ALL"));
    for (const auto& [seat, texture] : seats)
        EXPECT_TRUE(giftShown(seat, texture)) << "seat " << seat;
}

TEST_F(TableSocial, ATipIsThankedByTheDealer) {
    GamePlay* t = table();
    ASSERT_TRUE(inState(GamePlay::kTable));
    ASSERT_TRUE(harness.tap(t->nodes.dealer));
    ASSERT_EQ(t->gameState(), GamePlay::kDealerTip);
    harness.advance(0.5);
    ASSERT_TRUE(harness.tap("TIP_SENT"));
    // Read from the seat's label, so the expected text follows the name as the table shows it:
    // "Tabler" gives "Tabler thanks for tip."
    const std::string name = t->state.seats[t->state.localSeatIndex]->nameLabel->getString();
    ASSERT_TRUE(pumpUntil(
        [t, name] { return t->nodes.dealerMessage->getString() == name + " thanks for tip."; }));
}

TEST_F(TableSocial, AProfileCardShowsTheServersStatistics) {
    GamePlay* t = table();
    ProfileCards* cards = t->overlays.profile;
    // What the server answered, seen on its way to the table.
    struct Answer {
        // A seat of -1 means that no answer has come yet; the retry loop below ends on it.
        int seat = -1, won = 0, played = 0, level = 0, chipsWon = 0;
        std::string name;
    };
    // Shared with the listener, which stays installed if an assertion ends the test early and must
    // not then point at a dead local.
    auto answer = std::make_shared<Answer>();
    SEngineIO* io = SEngineIO::getInstance();
    const SEngineIO::DocumentListener tableSlot = io->tableUserInfoListener;
    ASSERT_TRUE(tableSlot);
    // Stands in front of the table's own listener: it notes the raw values, then passes the
    // document on, without which the card would not be filled.
    io->tableUserInfoListener = [answer, tableSlot](int status, SEngineIO::Document& document) {
        const json::Value* data = json::member(document, "data");
        if (status == 0 && data) {
            // The server counts seats from 1, so "sno" 3 becomes index 2. A failed status or a
            // reply without data leaves the answer untouched.
            answer->seat = json::asInt(json::member(data, "sno")) - 1;
            answer->won = json::asInt(json::member(data, "roundW"));
            answer->played = json::asInt(json::member(data, "roundP"));
            answer->level = json::asInt(json::member(data, "cli"));
            answer->chipsWon = json::asInt(json::member(data, "aWinC"));
            answer->name = json::asString(json::member(data, "un"));
        }
        tableSlot(status, document);
    };
    // Robots may leave between rounds; a seat emptied before the answer is asked of another.
    for (int attempt = 0; attempt < 3 && answer->seat < 0; ++attempt) {
        ASSERT_TRUE(inState(GamePlay::kTable));
        ASSERT_TRUE(pumpUntil([] { return robotSeat() >= 0; }));
        ASSERT_TRUE(harness.tap(t->state.seats[robotSeat()]->background));
        ASSERT_EQ(t->gameState(), GamePlay::kProfile);
        // After 10 seconds without an answer the card is closed, so that the next attempt finds
        // the plain table again. On success it stays open for the checks below.
        if (!pumpUntil([answer] { return answer->seat >= 0; }, 10))
            t->profileCloseCallBack(nullptr);
    }
    io->tableUserInfoListener = tableSlot;
    ASSERT_GE(answer->seat, 0) << "no statistics arrived";
    const int seat = answer->seat;
    EXPECT_TRUE(harness::Harness::isShown(cards->card(seat)));
    // The expected texts are made from the recorded answer with the table's formatting helpers, so
    // the checks hold for whichever robot was asked.
    EXPECT_EQ(cards->name(seat)->getString(), cutName(answer->name, 16, 18, ".."));
    EXPECT_EQ(cards->handsWon(seat)->getString(),
              statistics::handsWonText(answer->won, answer->played));
    EXPECT_EQ(cards->level(seat)->getString(), std::to_string(answer->level));
    EXPECT_EQ(cards->chipsWon(seat)->getString(), statistics::chipsWonText(answer->chipsWon));
    harness.capture("table-e2e/profile-robot.png");
}

}  // namespace
