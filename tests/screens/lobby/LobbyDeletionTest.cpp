/*
 * Follows the deletion of an account from the settings through the confirmation code to the wiped
 * device. The right code sends DELETE_SELF; the server's reply then leads to the reset, which
 * clears stored keys and saved pictures and moves to the consent screen on an EU device or to the
 * login screen elsewhere. The other tests call the reset directly and walk back through the
 * stacked overlays. The lobby, its overlays and the host fake come from the overlay fixture.
 */
#include <filesystem>

#include "engine/render/Label.h"
#include "engine/render/PictureFiles.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "tests/screens/lobby/OverlayFixture.h"

namespace {

using DeletionTest = OverlayLobbyTest;

// Looks below the writable path, where the pictures are saved; a missing file gives false and no
// error.
bool writableFileExists(const char* name) {
    return std::filesystem::exists(engine::FileUtils::getInstance().getWritablePath() + name);
}

TEST_F(DeletionTest, AWrongCodeIsRefusedForASecondAndTheRightOneDeletesAndWipesTheDevice) {
    host->answer = true;  // an EU device
    // The count and the two messages belong together: the wipe has to empty msg1 and msg2 as well
    // as set the count to 0.
    gc()->setIntegerForKey("noOfMsgAdded", 2);
    gc()->setStringForKey("msg1", "my own line");
    gc()->setStringForKey("msg2", "another one");
    gc()->setStringForKey("facebookName", "Ravi K");
    gc()->setStringForKey("HighCard1", "L-14-");
    openReadyLobby("Guest");
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringAtomically("captureScreen.png", "x"));
    // Waits for pending picture writes; without this the next check could run before the file is
    // there.
    engine::PictureFiles::instance().waitUntilWritten();
    ASSERT_TRUE(writableFileExists("downLoadScreen.png"));
    harness.tap("settings");
    harness.advance(1);
    ASSERT_TRUE(harness.tap(lobby->settingLayer->deleteButton));
    EXPECT_TRUE(lobby->state.isDeleteConfirmOpen);
    EXPECT_TRUE(lobby->state.isSettingOpen) << "the settings wait beneath";
    EXPECT_FALSE(lobby->settingLayer->isVisible());
    DeleteConfirmOverlay* confirm = lobby->deleteConfirmLayer;
    const std::string code = confirm->codeLabel->getString();
    ASSERT_EQ(code.size(), 6u);
    harness.advance(1);

    // Five of the six characters can never match, whatever code was drawn.
    confirm->codeBox->setText(code.substr(0, 5));
    ASSERT_TRUE(harness.tap(confirm->confirmButton));
    engine::Node* invalid = harness.find("invalidCode");
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(invalid)->getString(), "invalid code !");
    harness.capture("lobby/delete-confirmation.png");
    EXPECT_EQ(sentCount("DELETE_SELF"), 0);
    // Just past the one second for which the message shows.
    harness.advance(1.1);
    EXPECT_EQ(harness.find("invalidCode"), nullptr) << "shown for one second";
    EXPECT_EQ(confirm->codeLabel->getString(), code) << "the same code to try again";

    // The box holds six characters: the spaces around a code are the unit test's.
    std::string typed = code;
    for (char& c : typed)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Typed in lower case, the code is still accepted, so the comparison does not depend on case.
    confirm->codeBox->setText(typed);
    ASSERT_TRUE(harness.tap(confirm->confirmButton));
    EXPECT_EQ(sentCount("DELETE_SELF"), 1);
    EXPECT_TRUE(lobby->state.isLoadingShown);
    EXPECT_FALSE(confirm->isVisible());

    reply(R"({"en":"DELETE_SELF","data":{"msg":"deleted"}})");
    // The wipe follows the reply, so the stored values are read after the consent scene has been
    // reached.
    ASSERT_TRUE(advanceUntil([this] { return gc()->currentScene == GameController::kConsent; }, 3));
    for (const char* key :
         {"GuestName", "userID", "connectAs", "facebookName", "HighCard1", "msg1", "msg2"})
        EXPECT_EQ(stored(key), "") << key;
    EXPECT_EQ(stored("noOfMsgAdded"), "0");
    // Some keys hold a fixed starting value after the wipe and not an empty string, here -1.
    EXPECT_EQ(stored("ProfileSelected"), "-1");
    EXPECT_EQ(stored("myLevel"), "0");
    EXPECT_EQ(stored("isAcceptTC"), "isAcceptTCfalse");
    for (const char* file : {"guest_profile.png", "downLoadScreen.png", "captureScreen.png"})
        EXPECT_FALSE(writableFileExists(file)) << file;
}

TEST_F(DeletionTest, OutsideTheEuTheResetEndsOnTheLoginScreen) {
    openReadyLobby("Fb");
    // Skips the code and the server, so this covers the reset alone; host->answer is left as the
    // fixture set it.
    lobby->reSetAllUserDefault();
    harness.step();
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
    EXPECT_EQ(stored("connectAs"), "");
}

TEST_F(DeletionTest, TheConfirmationClosesBackToTheSettingsAndShowsThePersonalData) {
    host->answer = true;
    openReadyLobby("Guest");
    harness.tap("settings");
    harness.advance(1);
    harness.tap(lobby->settingLayer->deleteButton);
    harness.advance(1);
    ASSERT_TRUE(harness.tap(lobby->deleteConfirmLayer->saveButton));
    EXPECT_TRUE(lobby->state.isDownloadOpen);
    EXPECT_TRUE(shown(lobby->downloadLayer->shareButton));
    harness.pressBack();
    EXPECT_FALSE(lobby->state.isDownloadOpen);
    // Back from the personal data leads one layer down, to the confirmation, and not straight to
    // the settings.
    EXPECT_TRUE(lobby->deleteConfirmLayer->isVisible());
    harness.advance(1);
    ASSERT_TRUE(harness.tap(lobby->deleteConfirmLayer->closeButton));
    EXPECT_FALSE(lobby->state.isDeleteConfirmOpen);
    EXPECT_TRUE(lobby->state.isSettingOpen);
    EXPECT_TRUE(lobby->settingLayer->isVisible());
    EXPECT_FALSE(lobby->state.isLobbyActive);
}

}  // namespace
