/*
 * Drives the account side of the lobby: the requests it sends when built, the effect of GUI and LP
 * replies, and the end of the loading layer for a guest and for a Facebook login. The tests build
 * the lobby through openLobby and feed it server events with reply. They then read the labels, the
 * lobby's state or the settings kept behind gc().
 */
#include "engine/render/Label.h"
#include "screens/common/LoadingLayer.h"
#include "tests/screens/lobby/LobbyFixture.h"

namespace {

TEST_F(LobbyTest, ConstructionAsksForTheOwnInfoTopUsersAndGifts) {
    MenuMain* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(MenuMain::MenuMainObject, lobby);
    // openLobby clears the socket's record after the sign-up, so these are the lobby's own
    // requests, in the order sent.
    EXPECT_EQ(sentCodes(), (std::vector<std::string>{"TOP_USER", "GI", "GUI"}));
    EXPECT_TRUE(hostCalled("kochavaTracting(Lobby)"));
    EXPECT_EQ(lobby->nameLabel->getString(), "Ravi");
    EXPECT_EQ(lobby->levelLabel->getString(), "7");
    // The sign-up reply carried 5000 chips, yet the label starts at 0 and changes with a GUI reply
    // for the own id.
    EXPECT_EQ(lobby->chipsLabel->getString(), "₹ 0");
    EXPECT_EQ(invisibleTexts(lobby), std::vector<std::string>{});
    harness.advance(1);
    harness.capture("lobby/lobby-loading.png");
}

TEST_F(LobbyTest, OwnUserInformationSetsNameAndChipsAndOthersAreIgnored) {
    MenuMain* lobby = openLobby();
    // "friend" is not the stored userID "me", so neither name nor chips may change.
    reply(R"({"en":"GUI","data":{"_id":"friend","uname":"Other","chips":1}})");
    EXPECT_EQ(lobby->nameLabel->getString(), "Ravi");
    // Eleven letters are cut to ten plus dots, and 12345678 / 10000000 = 1.2345678 shows as 1.23
    // Cr.
    reply(R"({"en":"GUI","data":{"_id":"me","uname":"ABCDEFGHIJK","chips":12345678}})");
    EXPECT_EQ(lobby->nameLabel->getString(), "ABCDEFGHIJ...");
    EXPECT_EQ(lobby->chipsLabel->getString(), "₹ 1.23 Cr");
    EXPECT_EQ(SEngineIO::getInstance()->getMyChips(), 12345678);
    EXPECT_EQ(lobby->state.displayedChips, 12345678);
    reply(R"({"en":"GUI","err":true,"data":{"_id":"me","uname":"X","chips":5}})");
    EXPECT_EQ(lobby->chipsLabel->getString(), "₹ 1.23 Cr");
}

TEST_F(LobbyTest, LevelUpStoresTheNextLevelAndItsProgress) {
    openLobby();
    reply(R"({"en":"LP","data":{"clp":42.5}})");
    // The reply names no level: the stored 7 from openLobby goes up by one.
    EXPECT_EQ(gc()->getIntegerForKey("myLevel", 0), 8);
    EXPECT_FLOAT_EQ(gc()->getFloatForKey("myPercentage", 0), 42.5f);
    // Without "clp" the reply must not count as another level, so the level stays 8 and does not
    // become 9.
    reply(R"({"en":"LP","data":{}})");
    EXPECT_EQ(gc()->getIntegerForKey("myLevel", 0), 8);
}

TEST_F(LobbyTest, GuestPhotoIsAskedThreeTimesMoreAndTheLoadingEndsAfterwards) {
    MenuMain* lobby = openLobby("Guest");
    ASSERT_TRUE(advanceUntil([&] { return !lobby->state.isLoadingShown; }, 12));
    // The first request plus three retries, as the fixture answers the photo with 404.
    EXPECT_EQ(photoRequests(), 4);
    EXPECT_TRUE(harness.logContains("own photo not received after 3 retries"));
    harness.advance(5);
    EXPECT_EQ(photoRequests(), 4) << "no more requests once the attempts are over";
}

TEST_F(LobbyTest, FacebookPhotoIsNotAskedAgainAndTheLoadingEndsAfterTenSeconds) {
    MenuMain* lobby = openLobby("Fb");
    harness.advance(9.9);
    EXPECT_TRUE(lobby->state.isLoadingShown);
    harness.advance(0.2);
    EXPECT_FALSE(lobby->state.isLoadingShown);
    EXPECT_FALSE(shown(lobby->loadingLayer));
    EXPECT_EQ(photoRequests(), 1);
    reply(R"({"en":"GUI","data":{"_id":"me","uname":"Ravi Kumar","chips":123456}})");
    harness.step();
    harness.capture("lobby/lobby.png");
}

}  // namespace
