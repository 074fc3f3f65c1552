// The lobby's profile, leaderboard and personal-data deletion against the local game server,
// in process: what the player changes or deletes is what the server then holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameController.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "net/RemoteSprite.h"
#include "net/SEngineIO.h"
#include "tests/e2e/InProcessGame.h"

namespace {

class LobbyProfileFlow : public InProcessGame {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            startGame("", {{"reachabilityAddress", "http://" + server.hostAndPort() + "/self"}}));
        host->answer = true;  // an EU device that grants its permissions
        GameController* gc = GameController::getInstance();
        gc->currentScene = 0;
        gc->previousScene = 0;
        gc->isDeleteOn = 0;
        engine::FileUtils::getInstance().removeFile("guest_profile.png");
    }

    // Signs a guest up from device `device`; the server's user id. The network engine takes
    // the device id when it starts, so it starts again for every device.
    std::string signUp(const std::string& name, const std::string& device) {
        host->text = device;
        SEngineIO::destroyInstance();
        GameController::getInstance()->startNetwork();
        SEngineIO* io = SEngineIO::getInstance();
        // The chips of the reply are taken only for a listener; the screens' are not here.
        io->signupListener = [](int, SEngineIO::Document&) {};
        io->connectAsGuest(name, "-");
        if (!pumpUntil([io] { return io->connectionState == 2; })) return "";
        return io->myUserId;
    }

    // The signed-in guest's lobby, waited for until the own photo has arrived.
    MenuMain* openLobby(const std::string& name) {
        GameController* gc = GameController::getInstance();
        gc->setStringForKey("connectAs", "Guest");
        gc->setStringForKey("userID", SEngineIO::getInstance()->myUserId);
        gc->setStringForKey("GuestName", name);
        gc->createScene(GameController::kLobby, 0);
        harness.step();
        MenuMain* lobby = MenuMain::MenuMainObject;
        if (!lobby || !pumpUntil([lobby] { return !lobby->state.isLoadingShown; })) return nullptr;
        harness.advance(0.5);
        return lobby;
    }

    // Taps `node` once it has grown into place.
    bool tapWhenShown(engine::Node* node) {
        harness.advance(1);
        return harness.tap(node);
    }
};

TEST_F(LobbyProfileFlow, ARenameAndANewAvatarReachTheServer) {
    const std::string uid = signUp("Profiler", "E2E-PROFILE-1");
    ASSERT_FALSE(uid.empty()) << server.output();
    MenuMain* lobby = openLobby("Profiler");
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(harness.tap(lobby->profileButton));
    ASSERT_TRUE(tapWhenShown(lobby->profileLayer->photoButton));
    ASSERT_TRUE(tapWhenShown(lobby->profileEditLayer->avatarButtons[3]));
    lobby->profileEditLayer->nameBox->setText("Renamed One");
    ASSERT_TRUE(harness.tap(lobby->profileEditLayer->saveButton));

    // The server's picture of the player is the avatar the lobby saved.
    const std::vector<uint8_t> saved =
        engine::FileUtils::getInstance().getDataFromFile(MenuMain::ownPhotoPath());
    ASSERT_FALSE(saved.empty());
    const std::string expected(saved.begin(), saved.end());
    ASSERT_TRUE(pumpUntil([&] {
        const e2e::HttpReply photo = server.get("/" + uid + ".png");
        return photo.status == 200 && photo.body == expected;
    })) << "the new avatar did not reach the server";

    // The server's own list of players holds the new name.
    GameController* gc = GameController::getInstance();
    SEngineIO::getInstance()->getTopUser();
    ASSERT_TRUE(pumpUntil([gc] {
        return std::find(gc->topUserNames.begin(), gc->topUserNames.end(), "Renamed One") !=
               gc->topUserNames.end();
    })) << "the server did not keep the new name";
    harness.capture("lobby-e2e/after-rename.png");
}

TEST_F(LobbyProfileFlow, TheLeaderBoardShowsTheServersTopPlayersWithMedalsAndPhotos) {
    const char* const names[] = {"Asha", "Bilal", "Chitra"};
    const int chips[] = {900000, 700000, 500000};
    for (int i = 0; i < 3; ++i) {
        const std::string id = signUp(names[i], std::string("E2E-TOP-") + names[i]);
        ASSERT_FALSE(id.empty()) << server.output();
        ASSERT_TRUE(server.control(R"({"action":"setChips","uid":")" + id + R"(","chips":)" +
                                   std::to_string(chips[i]) + "}"));
    }
    ASSERT_FALSE(signUp("Looker", "E2E-TOP-LOOKER").empty());
    MenuMain* lobby = openLobby("Looker");
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(pumpUntil([lobby] { return lobby->leaderBoardLayer != nullptr; }));
    ASSERT_TRUE(harness.tap("trophy_icon"));
    LeaderBoardOverlay* board = lobby->leaderBoardLayer;
    ASSERT_GE(board->rows.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(board->rows[i].name->getString(), names[i]);
        EXPECT_NE(board->rows[i].medal, nullptr);
    }
    EXPECT_EQ(board->rows[0].chips->getString(), "₹ 9.00 L");
    EXPECT_EQ(board->rows[3].medal, nullptr);
    // A reply that comes again rebuilds the board, whose rows then start from the copies the
    // first one saved: a row shows its photo once it has left the placeholder's sheet.
    const engine::Texture2D* placeholder = engine::SpriteFrameCache::getInstance()
                                               ->getSpriteFrameByName("player_male.png")
                                               ->getTexture();
    ASSERT_TRUE(pumpUntil([lobby, placeholder] {
        const auto& rows = lobby->leaderBoardLayer->rows;
        return std::all_of(rows.begin(), rows.end(), [placeholder](const auto& row) {
            return row.photo->isDownloaded() || row.photo->getTexture() != placeholder;
        });
    })) << "the photos did not arrive";
    harness.advance(1);
    harness.capture("lobby-e2e/leaderboard.png");
}

TEST_F(LobbyProfileFlow, AFullDeletionEndsOnTheConsentScreenWithTheAccountGone) {
    const std::string uid = signUp("Leaver", "E2E-DELETE-1");
    ASSERT_FALSE(uid.empty()) << server.output();
    const int startingChips = SEngineIO::getInstance()->getMyChips();
    MenuMain* lobby = openLobby("Leaver");
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(harness.tap(lobby->settingsButton));
    ASSERT_TRUE(tapWhenShown(lobby->settingLayer->deleteButton));
    DeleteConfirmOverlay* confirm = lobby->deleteConfirmLayer;
    confirm->codeBox->setText(confirm->codeLabel->getString());
    ASSERT_TRUE(tapWhenShown(confirm->confirmButton));

    GameController* gc = GameController::getInstance();
    ASSERT_TRUE(pumpUntil([gc] { return gc->currentScene == GameController::kConsent; }))
        << server.output();
    EXPECT_EQ(gc->getStringForKey("userID", "?"), "");
    EXPECT_EQ(server.get("/" + uid + ".png").status, 404) << "the account is still there";

    // The same device signs up afresh: a new account with the starting chips.
    const std::string again = signUp("Leaver", "E2E-DELETE-1");
    ASSERT_FALSE(again.empty());
    EXPECT_NE(again, uid);
    EXPECT_EQ(SEngineIO::getInstance()->getMyChips(), startingChips);
}

}  // namespace
