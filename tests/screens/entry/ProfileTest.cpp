/*
 * Drives the guest profile screen in a test harness: the proposed name and avatar, the photo
 * written to disk, the sign-up and the ways out. Stored settings and host answers go in first,
 * because `open()` builds the screen from them; a test then taps, types or calls a handler and
 * reads back stored strings, the saved picture and the current scene. A full sign-up has a fixed
 * order: tap, wait until `socket()` exists, inject the connect, then answer. Other tests pass
 * `onConnect` a parsed reply and need no connection.
 */
#include "screens/entry/MenuProfile.h"

#include <rapidjson/document.h>

#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/entry/MenuLoginMode.h"
#include "tests/screens/entry/EntryFixture.h"

namespace {

class ProfileTest : public EntryScreenTest {
  protected:
    // The scene the player came from decides whether a returning guest is signed in at once, so it
    // is set before `createScene`. The default, login mode, leaves the screen waiting for a tap.
    // The single step lets the new scene start, after which `screen` can find it.
    MenuProfile* open(int previousScene = GameController::kLoginMode) {
        gc()->setStringForKey("connectMode", "GuestBtn");
        gc()->currentScene = previousScene;
        gc()->createScene(GameController::kGuestProfile, 0);
        harness.step();
        return screen<MenuProfile>();
    }
    // Width, height and the alpha in the middle of the saved guest photo.
    struct Photo {
        int width = 0, height = 0, middleAlpha = 0;
    };
    // Reads the file back from disk, not from the texture on screen. A picture that cannot be
    // loaded gives all zeros, so a width of 0 means that there is no saved photo yet.
    Photo savedPhoto() const {
        engine::Image image;
        if (!image.initWithImageFile(engine::FileUtils::getInstance().getWritablePath() +
                                     MenuProfile::kPhotoFile)) {
            return {};
        }
        // The picture is 90 by 90, so (45, 45) is its middle. An alpha of 0 there would mean that
        // the canvas was saved with nothing drawn on it.
        return {image.getWidth(), image.getHeight(), image.getPixel(45, 45).a};
    }
};

TEST_F(ProfileTest, FirstVisitProposesTheDeviceNameAndSavesAvatarSix) {
    // The proposed name is "Guest" and the last four characters of the device id:
    // "VOLTEM8603519274" gives "Guest9274".
    host->text = "VOLTEM8603519274";
    gc()->setIntegerForKey("ProfileSelected", -1);  // as the splash leaves it on a first start
    MenuProfile* profile = open();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nameBox->getText(), "Guest9274");
    // The stored -1 means that no avatar is chosen, and the screen replaces it with 6 both in
    // memory and in the settings.
    EXPECT_EQ(profile->selectedAvatar, 6);
    EXPECT_EQ(stored("ProfileSelected"), "6");
    EXPECT_EQ(savedPhoto().width, 0) << "the build's frame writes no file";
    // The photo appears one frame after the screen is built, so this second step is needed before
    // reading the file.
    harness.step();
    const Photo photo = savedPhoto();
    EXPECT_EQ(photo.width, MenuProfile::kPictureSize);
    EXPECT_EQ(photo.height, MenuProfile::kPictureSize);
    EXPECT_GT(photo.middleAlpha, 0) << "the avatar was drawn into the picture";
    harness.advance(0.7);
    harness.capture("entry/profile.png");
    EXPECT_FALSE(profile->isLoadingShown) << "a guest sent here by a tap is not signed in at once";
}

TEST_F(ProfileTest, ChosenAvatarWithoutItsPhotoIsDrawnAgain) {
    // No photo file is prepared here, only the choice. The screen has to keep avatar 3 instead of
    // falling back to 6, and write the missing picture itself.
    gc()->setIntegerForKey("ProfileSelected", 3);
    MenuProfile* profile = open();
    EXPECT_EQ(profile->selectedAvatar, 3);
    EXPECT_EQ(stored("ProfileSelected"), "3");
    harness.step();
    EXPECT_EQ(savedPhoto().width, MenuProfile::kPictureSize);
    // The frame cache hands out one shared object for each name, so comparing pointers is enough
    // to tell which avatar the button shows.
    EXPECT_EQ(
        static_cast<engine::Sprite*>(profile->avatarButton->getNormalImage())->getSpriteFrame(),
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("profile_selected3.png"));
}

TEST_F(ProfileTest, ShortDeviceIdIsUsedWhole) {
    // With fewer than four characters there is no tail to cut, so "AB" goes in whole.
    host->text = "AB";
    EXPECT_EQ(open()->nameBox->getText(), "GuestAB");
}

TEST_F(ProfileTest, NameStopsAtFourteenCharacters) {
    MenuProfile* profile = open();
    ASSERT_TRUE(harness.tap(profile->nameBox));
    // Forty backspaces are more than the box can hold (14 characters), so it is empty whatever
    // name was proposed. The surplus presses must not count as the back key either.
    for (int i = 0; i < 40; ++i)
        harness.pressBackspace();
    // Fifteen letters are typed and the last one, "o", is dropped.
    harness.typeText("abcdefghijklmno");
    EXPECT_EQ(profile->nameBox->getText().size(), 14u);
    harness.pressBackspace();  // erases a letter; does not leave the screen
    EXPECT_EQ(profile->nameBox->getText().size(), 13u);
    EXPECT_EQ(gc()->currentScene, GameController::kGuestProfile);
}

TEST_F(ProfileTest, PickedAvatarReplacesThePhotoAndACameraPhotoClearsTheChoice) {
    MenuProfile* profile = open();
    harness.advance(0.7);  // the strip has opened
    ASSERT_TRUE(harness.tap("profile3"));
    EXPECT_EQ(stored("ProfileSelected"), "3");
    EXPECT_EQ(profile->selectedAvatar, 3);
    // Read without another step: a tap on the strip writes the photo at once, unlike the first
    // drawing after the screen opens.
    EXPECT_EQ(savedPhoto().width, 90);
    // The saved picture is avatar 3's frame, not avatar 6's.
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(
        static_cast<engine::Sprite*>(profile->avatarButton->getNormalImage())->getSpriteFrame(),
        frames->getSpriteFrameByName("profile_selected3.png"));

    // A null argument stands for a photo that came from the camera or gallery and not from the
    // strip. The choice then becomes -1, so no avatar counts as selected.
    profile->showAvatar(nullptr);
    EXPECT_EQ(stored("ProfileSelected"), "-1");
    EXPECT_GT(profile->selectionMarker->getPositionY(), 150) << "the marker leaves the strip";
}

TEST_F(ProfileTest, ALargeHostPhotoIsShownAtTheAvatarsSize) {
    MenuProfile* profile = open();
    engine::Image big;
    // The source is neither square nor small. To fill 90 by 90 its width shrinks by 90/512 and its
    // height by 90/384, so each axis needs a scale of its own.
    ASSERT_TRUE(big.initWithColor(512, 384, engine::Color4B(200, 40, 40, 255)));
    ASSERT_TRUE(big.saveToFile(MenuProfile::kPhotoFile));
    profile->showAvatar(nullptr);
    const engine::Rect shown = profile->avatarButton->getBoundingBox();
    EXPECT_FLOAT_EQ(shown.size.width, MenuProfile::kPictureSize);
    EXPECT_FLOAT_EQ(shown.size.height, MenuProfile::kPictureSize);
    // The button's box alone could be right while the picture inside it overflows, so the child
    // that carries the photo is measured too.
    engine::Node* photo = profile->avatarButton->getNormalImage()->getChildren().front();
    EXPECT_FLOAT_EQ(photo->getBoundingBox().size.width, MenuProfile::kPictureSize);
}

TEST_F(ProfileTest, EmptyNameWarnsForTwoSecondsAndSendsNothing) {
    MenuProfile* profile = open();
    profile->nameBox->setText("");
    ASSERT_TRUE(harness.tap("login-button"));
    bool warned = false;
    for (engine::Node* child : profile->getChildren()) {
        // The warning has no name to search for, so it is recognised by its text among the
        // screen's direct children.
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            warned |= label->getString() == "Invalid Name...!";
        }
    }
    EXPECT_TRUE(warned);
    EXPECT_FALSE(profile->isLoadingShown);
    // Just past the two seconds, when the label must have gone from the screen again.
    harness.advance(2.1);
    for (engine::Node* child : profile->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        EXPECT_FALSE(label && label->getString() == "Invalid Name...!");
    }
    // Signing up begins with a country request, so a count of zero shows that the empty name
    // stopped it before anything was sent.
    EXPECT_EQ(country.requestCount(), 0u);
}

TEST_F(ProfileTest, PlaySignsTheGuestUpAndStoresTheReply) {
    MenuProfile* profile = open();
    profile->nameBox->setText("Tester");
    ASSERT_TRUE(harness.tap("login-button"));
    EXPECT_TRUE(profile->isLoadingShown);
    EXPECT_FALSE(profile->playButton->isEnabled());
    // The connection is not opened within the tap itself, so time has to run until the socket
    // exists. By then the name, the login type and the country are already set.
    ASSERT_TRUE(advanceUntil([&] { return socket() != nullptr; }));
    EXPECT_EQ(stored("GuestName"), "Tester");
    EXPECT_EQ(stored("connectAs"), "Guest");
    EXPECT_EQ(gc()->countryCode, "IN");
    EXPECT_EQ(stored("myCountry"), "<missing>") << "this screen keeps the country in memory";

    socket()->injectConnect();
    // The reply holds four cards on purpose, one more than the screen stores. The rest covers each
    // kind of value: an id, a number, buy-in lists, the nested daily bonus and a flag.
    answerSignup(
        R"({"en":"SIGNUP","data":{"_id":"u-7","hcard":["K-14-","L-13-","F-9-","X-1-"],"cli":4,)"
        R"("clp":0.5,"TBUYI":[100,500],"DBS":[1,2],"PBUYI":[1000],"ukey":"k",)"
        R"("dbInfo":{"isdb":1,"day":3,"bonus":900},"IS_DELETE_ON":1}})");
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    EXPECT_EQ(stored("userID"), "u-7");
    EXPECT_EQ(stored("HighCard1"), "K-14-");
    EXPECT_EQ(stored("HighCard2"), "L-13-");
    EXPECT_EQ(stored("HighCard3"), "F-9-");
    EXPECT_EQ(stored("HighCard4"), "<missing>") << "only the three cards of a hand";
    EXPECT_EQ(stored("myLevel"), "4");
    EXPECT_EQ(stored("currentDayChips"), "900");
    EXPECT_EQ(gc()->tableBuyIns, (std::vector<int>{100, 500}));
    EXPECT_EQ(gc()->privateBuyIns, (std::vector<int>{1000}));
    EXPECT_EQ(gc()->isDeleteOn, 1);
    EXPECT_EQ(SEngineIO::getInstance()->signupListener, nullptr) << "the slots were emptied";
}

TEST_F(ProfileTest, ReplyWithoutAnIdStillOpensTheLobby) {
    // Old values are stored first, so the empty strings below show that the reply overwrote them
    // and that they were not simply missing.
    gc()->setStringForKey("userID", "old");
    gc()->setStringForKey("HighCard1", "K-2-");
    MenuProfile* profile = open();
    rapidjson::Document reply;
    // `hcard` is null instead of an array, and there is no `_id`. The buy-in list [5] is valid but
    // must still be ignored.
    reply.Parse(R"({"en":"SIGNUP","data":{"hcard":null,"TBUYI":[5]}})");
    profile->onConnect(0, reply);
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    EXPECT_EQ(stored("userID"), "");
    EXPECT_EQ(stored("HighCard1"), "");
    EXPECT_TRUE(gc()->tableBuyIns.empty()) << "lists are read only with an id";
}

TEST_F(ProfileTest, ASecondSignUpReplacesTheListsAndKeepsTheThreeNamedCards) {
    gc()->dailyBonusChips.clear();
    // The second reply is shorter in one place and silent in another: `DBS` goes from two entries
    // to one, and `TBUYI` is absent. Appending would leave {100, 200, 300}, and keeping the old
    // list would leave {5}.
    const char* const replies[] = {
        R"({"data":{"_id":"u-1","DBS":[100,200],"TBUYI":[5],"hcard":["K-2-","K-3-"]}})",
        R"({"data":{"_id":"u-1","DBS":[300],"hcard":["F-2-","F-3-","F-4-","F-5-","F-6-"]}})"};
    for (const char* text : replies) {
        // Each reply moves on to the lobby, so the profile has to be opened anew for the next one.
        MenuProfile* profile = open();
        rapidjson::Document reply;
        reply.Parse(text);
        profile->onConnect(0, reply);
        harness.step();
    }
    EXPECT_EQ(gc()->dailyBonusChips, std::vector<int>{300});
    EXPECT_TRUE(gc()->tableBuyIns.empty());
    // "F-4-" is the third of five cards. The fourth and fifth are never written under a key.
    EXPECT_EQ(stored("HighCard3"), "F-4-");
    EXPECT_EQ(stored("HighCard4"), "<missing>");
    EXPECT_EQ(stored("HighCard5"), "<missing>");
}

TEST_F(ProfileTest, RefusalShowsTheUpdatePopupWithTheServersMessage) {
    MenuProfile* profile = open();
    rapidjson::Document refusal;
    refusal.Parse(
        R"({"en":"SIGNUP","err":true,"msg":"banned here","data":{"isCountryDeny":true}})");
    // The first argument is 1 for a refusal and 0 for an accepted sign-up. `isCountryDeny` selects
    // the ban button in place of the update button.
    profile->onConnect(1, refusal);
    harness.advance(0.3);
    EXPECT_TRUE(profile->isUpdatePopupShown);
    EXPECT_FALSE(profile->nameBox->isEnabled());
    EXPECT_TRUE(shown(profile->banButton));
    EXPECT_FALSE(shown(profile->updateNowButton));
    harness.capture("entry/profile-ban-popup.png");
    // Busy: the avatar strip and play are ignored.
    profile->playBtnCallBack(nullptr);
    EXPECT_EQ(country.requestCount(), 0u);
}

TEST_F(ProfileTest, ReturningGuestIsSignedInWithoutATap) {
    // Signing in without a tap needs both the stored guest name and the splash as the previous
    // scene.
    gc()->setStringForKey("GuestName", "Back");
    MenuProfile* profile = open(GameController::kSplash);
    EXPECT_TRUE(profile->isLoadingShown);
    EXPECT_FALSE(profile->playButton->isEnabled());
    ASSERT_TRUE(advanceUntil([&] { return socket() != nullptr; }));
    EXPECT_EQ(stored("connectAs"), "Guest");
}

TEST_F(ProfileTest, BackKeyForgetsTheGuestLoginMode) {
    gc()->setStringForKey("connectAs", "Guest");
    open();
    harness.pressBack();
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
    EXPECT_EQ(stored("connectAs"), "");
}

// The server answers slowly and the guest goes back meanwhile: the sign-up completes on the
// login-mode screen. Playing as a guest again must sign up on a fresh connection, not wait
// behind a loading layer for an answer that never comes.
TEST_F(ProfileTest, GuestWhoWentBackDuringTheSignUpSignsUpAgainOnAFreshConnection) {
    SEngineIO* io = SEngineIO::getInstance();
    open();
    ASSERT_TRUE(harness.tap("login-button"));
    ASSERT_TRUE(advanceUntil([&] { return socket() != nullptr; }));
    socket()->injectConnect();
    harness.pressBack();
    harness.step();
    ASSERT_NE(screen<MenuLoginMode>(), nullptr);
    // The profile screen is gone by now, so the reply has to be handled without it: the connection
    // reaches state 2, signed up, but the scene does not change.
    answerSignup(R"({"en":"SIGNUP","data":{"_id":"u-1"}})");
    ASSERT_EQ(io->connectionState, 2) << "signed up on the login-mode screen";
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);

    ASSERT_TRUE(harness.tap("playAsGuest"));
    harness.advance(0.3);
    ASSERT_TRUE(harness.tap("ok"));
    harness.step();
    MenuProfile* again = screen<MenuProfile>();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(harness.tap("login-button"));
    // The state still stands at 2 from the old connection. Its change to 1 shows that a new one
    // has been started and is waiting for its connect.
    ASSERT_TRUE(advanceUntil([&] { return io->connectionState == 1; }))
        << "the sign-up went nowhere";
    EXPECT_EQ(screen<MenuProfile>(), again) << "closing the old connection is no reason to leave";
    EXPECT_TRUE(again->isLoadingShown);
    harness.step();  // the old connection's close is not a lost connection either
    EXPECT_EQ(screen<MenuProfile>(), again);
    socket()->injectConnect();
    // A different id from the first sign-up, so the stored "u-2" can only come from the fresh
    // connection.
    answerSignup(R"({"en":"SIGNUP","data":{"_id":"u-2"}})");
    EXPECT_EQ(gc()->currentScene, GameController::kLobby);
    EXPECT_EQ(stored("userID"), "u-2");
}

TEST_F(ProfileTest, CameraAsksForThePermissionFirst) {
    MenuProfile* profile = open();
    // `answer` is what the host replies to yes-or-no questions, here whether the permission is
    // granted. A refusal leads to a request and no camera; a grant opens the gallery directly.
    host->answer = false;
    profile->cameraCallBack(nullptr);
    EXPECT_TRUE(hostCalled("requestPermission(Camera)"));
    EXPECT_FALSE(hostCalled("openCamera()"));
    host->answer = true;
    profile->galleryCallBack(nullptr);
    EXPECT_TRUE(hostCalled("openGallery()"));
}

}  // namespace
