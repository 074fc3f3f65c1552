// The sharing picture and button, and a guest switching to a Facebook login from the lobby.

#include <filesystem>

#include "engine/render/Image.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/MenuItem.h"
#include "tests/screens/lobby/FriendsFixture.h"

namespace {

// Full path of a file in the writable directory, where the lobby leaves its pictures for the host
// to share.
std::string writable(const std::string& name) {
    return engine::FileUtils::getInstance().getWritablePath() + name;
}

TEST_F(FriendsLobbyTest, TheLobbyWritesTheSharingPictureWithTheChipsItKnows) {
    // Removes the picture of an earlier run, so that the one loaded below must have been written
    // by this lobby.
    std::filesystem::remove(writable("captureScreen.png"));
    MenuMain* lobby = openStakesLobby(1234567, {1000}, {1000});
    ASSERT_NE(lobby, nullptr);
    // The picture is saved through PictureFiles, so the file can be relied on only after this
    // wait.
    engine::PictureFiles::instance().waitUntilWritten();
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(writable("captureScreen.png")));
    EXPECT_EQ(picture.getWidth(), 1280);
    EXPECT_EQ(picture.getHeight(), 720);
    EXPECT_EQ(picture.getPixel(5, 5).a, 255) << "written without transparency";
    const std::string shots = harness::Harness::outputDir() + "screenshots/lobby";
    std::filesystem::create_directories(shots);
    // Without the overwrite option copy_file would throw on the second run, when the copy already
    // exists.
    std::filesystem::copy_file(writable("captureScreen.png"), shots + "/sharing-picture.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(FriendsLobbyTest, ShareAsksForStorageFirstThenSharesThePicture) {
    MenuMain* lobby = openStakesLobby(5000, {1000}, {1000});
    ASSERT_NE(lobby, nullptr);
    // A refused permission must end the attempt: the request is seen, the sharing call is not. The
    // same tap goes through once the host agrees.
    host->answer = false;
    ASSERT_TRUE(harness.tap("share"));
    EXPECT_TRUE(hostCalled("requestPermission(Storage)"));
    EXPECT_FALSE(hostCalled("showShareContent(captureScreen.png,0)"));
    host->answer = true;
    ASSERT_TRUE(harness.tap("share"));
    EXPECT_TRUE(hostCalled("showShareContent(captureScreen.png,0)"));
    EXPECT_TRUE(hostCalled("kochavaTracting(Share_icon)"));

    // The personal-data screen's own share button shares its picture.
    host->calls.clear();
    // The flag is set by hand instead of opening the screen, and the button below carries nothing
    // but a name. That is enough for shareBtnCallBack to choose the other picture.
    lobby->state.isDownloadOpen = true;
    engine::MenuItemSprite* dShare = engine::MenuItemSprite::create(nullptr, nullptr);
    dShare->setName("dShare");
    lobby->shareBtnCallBack(dShare);
    EXPECT_TRUE(hostCalled("showShareContent(downLoadScreen.png,0)"));
}

// A share pressed before the lobby has drawn its picture draws it first: the host reads the file.
TEST_F(FriendsLobbyTest, AShareBeforeThePictureIsDrawnDrawsItFirst) {
    MenuMain* lobby = openStakesLobby(5000, {1000}, {1000});
    ASSERT_NE(lobby, nullptr);
    // A write still under way could put the file back after it is removed, so it has to finish
    // first.
    engine::PictureFiles::instance().waitUntilWritten();
    std::filesystem::remove(writable("captureScreen.png"));
    // Puts the lobby back into the state in which its picture has not been drawn yet.
    lobby->sharingPicturePending = true;
    host->answer = true;
    ASSERT_TRUE(harness.tap("share"));
    EXPECT_TRUE(hostCalled("showShareContent(captureScreen.png,0)"));
    // There is no wait before this check, so the share itself must have finished the file before
    // it returned.
    EXPECT_TRUE(std::filesystem::exists(writable("captureScreen.png")));
    EXPECT_FALSE(lobby->sharingPicturePending);
}

TEST_F(FriendsLobbyTest, AGuestSwitchesToFacebookThroughTheClosedConnection) {
    auto plugin = std::make_unique<TestFacebook>(true);
    // Installing the plugin gives away the unique_ptr, so a plain pointer is kept to count the
    // logins afterwards.
    TestFacebook* fb = plugin.get();
    FacebookPlugin::install(std::move(plugin));
    MenuMain* lobby = openStakesLobby(5000, {1000}, {1000}, "Guest");
    ASSERT_NE(lobby, nullptr);
    gc()->setStringForKey("facebookName", "Face Book");
    gc()->setStringForKey("facebookID", "fb-77");
    // A card left from the guest's play, which must be gone after the switch.
    gc()->setStringForKey("HighCard1", "K-14-");
    ASSERT_TRUE(harness.tap("FB--button"));
    EXPECT_TRUE(lobby->state.isLoadingShown);
    EXPECT_TRUE(lobby->state.reconnectAsFacebook);
    EXPECT_TRUE(hostCalled("kochavaTracting(Facebook_login_lobby)"));
    harness.advance(0.9);
    EXPECT_EQ(stored("connectAs"), "Guest");
    // The guest's connection closes and a Facebook one opens.
    ASSERT_TRUE(advanceUntil([&] { return stored("connectAs").empty(); }, 0.5));
    // The socket's connect event is injected only further down, so 1 already covers a connection
    // that is being opened.
    EXPECT_EQ(SEngineIO::getInstance()->connectionState, 1);
    EXPECT_EQ(stored("HighCard1"), "");
    EXPECT_EQ(fb->logins, 0) << "already logged in: straight to the server";

    // The signup goes out once the socket reports that it is connected, so this has to come before
    // looking for it.
    socket()->injectConnect();
    const rapidjson::Document signup = lastSent("SIGNUP");
    ASSERT_TRUE(signup.IsObject());
    answerSignup(R"({"en":"SIGNUP","data":{"_id":"fb-user","chips":100000}})");
    // The player was in a lobby before the switch as well, so the scene alone proves nothing; a
    // different MenuMain does. The old pointer is only compared, not followed.
    ASSERT_TRUE(advanceUntil([&] {
        return gc()->currentScene == GameController::kLobby && screen<MenuMain>() &&
               screen<MenuMain>() != lobby;
    }));
    EXPECT_EQ(stored("connectAs"), "Fb");
    EXPECT_EQ(stored("userID"), "fb-user");
    EXPECT_FALSE(shown(screen<MenuMain>()->fbButton));
}

TEST_F(FriendsLobbyTest, AGuestWithoutAFacebookSessionIsSentToTheFacebookLogin) {
    // False gives a plugin without a session, so the switch has to go through the Facebook login
    // first.
    auto plugin = std::make_unique<TestFacebook>(false);
    TestFacebook* fb = plugin.get();
    FacebookPlugin::install(std::move(plugin));
    MenuMain* lobby = openStakesLobby(5000, {1000}, {1000}, "Guest");
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(harness.tap("FB--button"));
    ASSERT_TRUE(advanceUntil([&] { return fb->logins == 1; }, 2));
    // The guest's connection is closed, and no new one is opened while the login is unanswered.
    EXPECT_EQ(SEngineIO::getInstance()->connectionState, 0);
}

}  // namespace
