/*
 * Follows the player's profile from the lobby to the profile overlay and on to its editor, and
 * checks what is shown, stored, sent to the server and uploaded. The editor opens above the
 * profile, which stays open beneath it, so the tests take the same path each time: profile button,
 * a second for the animation, then the photo. A chosen avatar and a photo supplied by the host end
 * up in the same file, and the stored selection tells which of them is in use.
 */
#include <algorithm>
#include <filesystem>

#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/screens/lobby/OverlayFixture.h"

namespace {

using ProfileTest = OverlayLobbyTest;

TEST_F(ProfileTest, OnlyAGuestCanOpenTheEditorFromThePhoto) {
    struct Case {
        const char* connectAs;
        bool editable;
    };
    for (const Case c : {Case{"Fb", false}, Case{"Guest", true}}) {
        SCOPED_TRACE(c.connectAs);
        openReadyLobby(c.connectAs);
        ASSERT_TRUE(harness.tap(lobby->profileButton));
        harness.advance(1);
        ASSERT_TRUE(lobby->state.isProfileOpen);
        EXPECT_EQ(shown(lobby->profileLayer->editIcon), c.editable);
        // The result of the tap is not checked, because a photo that cannot be edited may refuse
        // it; the flag below decides.
        harness.tap(lobby->profileLayer->photoButton);
        EXPECT_EQ(lobby->state.isProfileEditOpen, c.editable);
        EXPECT_EQ(lobby->state.isProfileOpen, true) << "the profile stays beneath the editor";
        if (c.editable) {
            // The profile is still open by its flag, but its panel is already scaled down to
            // nothing to make room for the editor.
            EXPECT_FLOAT_EQ(lobby->profileLayer->panel()->getScale(), 0);
            harness.advance(1);
            EXPECT_TRUE(shown(lobby->profileEditLayer->saveButton));
        }
    }
}

TEST_F(ProfileTest, ProfileShowsLevelPlayerIdProgressAndTheBestHand) {
    // The percentage and the three cards are stored before the lobby opens, so they are there
    // whenever the screens read them.
    gc()->setFloatForKey("myPercentage", 62.5f);
    gc()->setStringForKey("HighCard1", "L-14-");
    gc()->setStringForKey("HighCard2", "L-13-");
    gc()->setStringForKey("HighCard3", "L-12-");
    openReadyLobby();
    reply(R"({"en":"GUI","data":{"_id":"me","uname":"Ravi Kumar","chips":1234567}})");
    ASSERT_TRUE(harness.tap(lobby->profileButton));
    harness.advance(1.2);
    ProfileOverlay* profile = lobby->profileLayer;
    EXPECT_EQ(profile->nameLabel->getString(), "Ravi Kumar");
    // 1234567 divided by 100000 is 12.34567 lakh, and the digits after the second are cut off;
    // rounding would give 12.35.
    EXPECT_EQ(profile->chipsLabel->getString(), " ₹ 12.34 L");
    // The key after the prefix is the userKey that the fixture's SetUp puts into gc().
    EXPECT_EQ(profile->playerIdLabel->getString(), "PLAYER ID: ZV12345678");
    EXPECT_EQ(profile->levelLabel->getString(), "7");
    EXPECT_FLOAT_EQ(profile->levelBar->getPercentage(), 62.5f);
    EXPECT_TRUE(showsText(profile, "best hand: "));
    // Comparing with an empty vector, not just asking whether the list is empty, makes a failure
    // print the offending texts.
    EXPECT_EQ(invisibleTexts(profile), std::vector<std::string>{});
    harness.capture("lobby/profile.png");
}

TEST_F(ProfileTest, SavingAnEmptyNameStoresAndSendsItWithThePhoto) {
    openReadyLobby();
    harness.tap(lobby->profileButton);
    harness.advance(1);
    harness.tap(lobby->profileLayer->photoButton);
    harness.advance(1);
    ProfileEditOverlay* edit = lobby->profileEditLayer;
    EXPECT_EQ(edit->nameBox->getText(), "Ravi");
    EXPECT_EQ(edit->nameBox->getMaxLength(), 14);
    harness.capture("lobby/profile-edit.png");
    ASSERT_TRUE(harness.tap(edit->avatarButtons[2]));
    edit->nameBox->setText("");
    // Remembers how many requests there were before saving, so that an earlier upload cannot pass
    // for this one.
    const size_t requestsBefore = probe.requestCount();
    ASSERT_TRUE(harness.tap(edit->saveButton));

    EXPECT_EQ(stored("GuestName"), "");
    EXPECT_EQ(sentData("UUI"), R"({"fields":{"uname":""}})");
    EXPECT_EQ(lobby->nameLabel->getString(), "");
    EXPECT_EQ(lobby->downloadLayer->nameLabel->getString(), "name: ");
    EXPECT_FALSE(lobby->state.isProfileEditOpen);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(lobby->state.isProfileOpen);
    // Saving closes the editor at once while the upload is still on its way, so the test has to
    // wait for the request.
    ASSERT_TRUE(advanceUntil([&] {
        for (size_t i = requestsBefore; i < probe.requestCount(); ++i)
            if (probe.requests()[i].target == "/uploads/") return true;
        return false;
    })) << "the photo was not uploaded";
    // The iterator found below points into this local object, which also ensures that begin and
    // end belong to the same container.
    const auto requests = probe.requests();
    const auto upload = std::find_if(requests.begin(), requests.end(),
                                     [](const auto& r) { return r.target == "/uploads/"; });
    // rfind with position 0 matches only at the start. The prefix has 9 characters, so a body
    // longer than 20 must carry picture data behind it.
    EXPECT_EQ(upload->body.rfind("id=me&av=", 0), 0u);
    EXPECT_GT(upload->body.size(), 20u) << "the picture itself is sent";
}

TEST_F(ProfileTest, AnAvatarIsHighlightedStoredAndSavedAndAHostPhotoTakesItsPlace) {
    openReadyLobby();
    harness.tap(lobby->profileButton);
    harness.advance(1);
    harness.tap(lobby->profileLayer->photoButton);
    harness.advance(1);
    ProfileEditOverlay* edit = lobby->profileEditLayer;
    const std::string photo = MenuMain::ownPhotoPath();
    // Without an old file in the way, the picture loaded below can only come from the tap on the
    // avatar.
    std::filesystem::remove(photo);

    ASSERT_TRUE(harness.tap(edit->avatarButtons[1]));
    // The stored number counts from one while the buttons count from zero, so index 1 is stored as
    // 2.
    EXPECT_EQ(stored("ProfileSelected"), "2");
    EXPECT_EQ(edit->highlight->getPosition(), edit->avatarButtons[1]->getPosition());
    engine::Image saved;
    ASSERT_TRUE(saved.initWithImageFile(photo));
    EXPECT_EQ(saved.getWidth(), 90);
    EXPECT_EQ(saved.getHeight(), 90);

    // The camera asks for its permission first; the host then stores a photo of its own.
    host->answer = false;
    // With the permission refused the request is made but the camera stays shut; once it is
    // granted, the gallery opens.
    harness.tap(edit->cameraButton);
    EXPECT_TRUE(hostCalled("requestPermission(Camera)"));
    EXPECT_FALSE(hostCalled("openCamera()"));
    host->answer = true;
    harness.tap(edit->galleryButton);
    EXPECT_TRUE(hostCalled("openGallery()"));
    const std::string bytes = photoBytes();
    // Plays the part of the host: the photo is written first, and only then is showAvatar called
    // to pick it up.
    ASSERT_TRUE(engine::FileUtils::getInstance().writeFileAtomically(
        photo, std::vector<uint8_t>(bytes.begin(), bytes.end())));
    lobby->showAvatar(nullptr);
    // -1 stands for no avatar, and the highlight leaves the avatar it was on.
    EXPECT_EQ(stored("ProfileSelected"), "-1");
    EXPECT_FLOAT_EQ(edit->highlight->getPositionY(), 500);
    // The drawn width is the content width times the scale, so a photo of another size is still
    // fitted to 90.
    EXPECT_FLOAT_EQ(edit->photo->getContentSize().width * edit->photo->getScaleX(), 90);
}

}  // namespace
