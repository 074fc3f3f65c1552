/*
 * Feeds TOP_USER replies to the lobby and checks the board built from them: row order, panels,
 * medals, amounts and photo addresses. The button for the board appears with the first reply, and
 * a later reply builds a new board in place of the old one. Rows follow the server's list, with
 * the own entry last.
 */
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "net/RemoteSprite.h"
#include "tests/screens/lobby/OverlayFixture.h"

namespace {

using LeaderBoardTest = OverlayLobbyTest;

// Ten players without the own one, the first with 1,234,567 chips, and the own entry.
std::string topUsers() {
    // Player 1 has 1234567 chips and player n has 1000 * (11 - n), so 9000 for the second down to
    // 1000 for the tenth: the list is already in falling order.
    std::string all;
    for (int n = 1; n <= 10; ++n) {
        // The comma goes before each entry but the first, which keeps the array valid JSON.
        all += std::string(n > 1 ? "," : "") + R"({"_id":"p)" + std::to_string(n) +
               R"(","uname":"Player )" + std::to_string(n) + R"(","chips":)" +
               std::to_string(n == 1 ? 1234567 : 1000 * (11 - n)) + R"(,"rank":)" +
               std::to_string(n) + "}";
    }
    return R"({"en":"TOP_USER","data":{"allUserInfo":[)" + all +
           R"(],"userInfo":{"_id":"me","uname":"Ravi","chips":50,"rank":42}}})";
}

TEST_F(LeaderBoardTest, TheServersTopPlayersAndTheOwnEntryShowWithPodiumPanelsAndMedals) {
    openReadyLobby();
    EXPECT_FALSE(shown(lobby->leaderBoardButton)) << "no leaderboard before the reply";
    reply(topUsers());
    ASSERT_TRUE(shown(lobby->leaderBoardButton));
    ASSERT_TRUE(harness.tap("trophy_icon"));
    EXPECT_TRUE(lobby->state.isLeaderBoardOpen);
    EXPECT_TRUE(hostCalled("kochavaTracting(Leader_Board)"));
    harness.advance(1.2);

    const auto& rows = lobby->leaderBoardLayer->rows;
    // Ten listed players plus the own entry, which therefore sits at index 10.
    ASSERT_EQ(rows.size(), 11u);
    const char* const panels[] = {"goldPanel.png", "silvarPanel.png", "bronzePanel.png",
                                  "buyPanel.png"};
    // Index 3 is the first row past the podium: an ordinary panel and no medal.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].panel->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(panels[i]))
            << i;
        EXPECT_EQ(rows[i].medal != nullptr, i < 3) << i;
    }
    // 1234567 / 100000 = 12.34567; the amount is cut and not rounded, which would give 12.35.
    EXPECT_EQ(rows[0].chips->getString(), "₹ 12.34 L");
    EXPECT_EQ(rows[0].rank->getString(), "1.");
    EXPECT_EQ(rows[10].name->getString(), "Ravi");
    EXPECT_EQ(rows[10].rank->getString(), "42.") << "the server's rank of the own entry";
    EXPECT_EQ(rows[0].photo->url, probe.url("/p1.png"));
    // The file number counts from 1, so row 0 is saved as leaderBoard1.png.
    EXPECT_EQ(rows[0].photo->saveName, "leaderBoard1.png");
    EXPECT_EQ(invisibleTexts(lobby->leaderBoardLayer), std::vector<std::string>{});
    harness.capture("lobby/leaderboard.png");

    harness.pressBack();
    EXPECT_FALSE(lobby->state.isLeaderBoardOpen);
    EXPECT_TRUE(lobby->state.isLobbyActive);
}

TEST_F(LeaderBoardTest, AFreshListReplacesTheEarlierBoard) {
    openReadyLobby();
    reply(topUsers());
    LeaderBoardOverlay* first = lobby->leaderBoardLayer;
    // Checked before the second reply, as that one removes this board and leaves the pointer
    // unusable.
    ASSERT_NE(first, nullptr);
    // A null list must be taken as empty, leaving the own entry alone; its missing chips show as
    // 0.
    reply(R"({"en":"TOP_USER","data":{"allUserInfo":null,"userInfo":{"_id":"me","rank":3}}})");
    ASSERT_EQ(lobby->leaderBoardLayer->rows.size(), 1u);
    EXPECT_EQ(lobby->leaderBoardLayer->rows[0].chips->getString(), "₹ 0");
    EXPECT_EQ(gc()->topUserIds, std::vector<std::string>{"me"});
    // Counts the boards among the children, since a pointer comparison would not prove removal: a
    // new board could be placed at the address of the old one.
    int boards = 0;
    for (engine::Node* child : lobby->getChildren())
        boards += dynamic_cast<LeaderBoardOverlay*>(child) != nullptr;
    EXPECT_EQ(boards, 1) << "the earlier board is gone";
}

}  // namespace
