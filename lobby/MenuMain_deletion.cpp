// Deleting the personal data: the confirmation with its code, the request, and the wipe of
// everything the device keeps about the player once the server has deleted the account.

#include <cstdio>

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/render/PictureFiles.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "lobby/DeleteCode.h"
#include "lobby/MenuMain.h"
#include "screens/common/Buttons.h"

namespace {

constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr int kDeleteConfirmZ = 5;
// Pictures of the player the lobby wrote for sharing.
const char* const kSharedPictures[] = {"downLoadScreen.png", "captureScreen.png"};

// A name without a folder is taken in the writable directory; a missing file is no error.
void removeWritableFile(const std::string& name) {
    engine::FileUtils::getInstance().removeFile(name);
}

// The chat lines the player added at the tables, "msg1" … "msg<count>".
void forgetOwnChatLines(GameController* gc) {
    // The count is the only record of how many keys exist, so this has to run before
    // reSetAllUserDefault sets it to 0. With a count of 3, msg1 to msg3 are blanked; with 0 the
    // loop doesn't run.
    const int count = gc->getIntegerForKey(SettingsKey::kNoOfMsgAdded, 0);
    for (int n = 1; n <= count; ++n) {
        char key[24];
        std::snprintf(key, sizeof key, SettingsKey::kChatLineFormat, n);
        gc->setStringForKey(key, "");
    }
}

}  // namespace

void MenuMain::createDeleteConfirmLayer() {
    deleteConfirmLayer = DeleteConfirmOverlay::create(
        [this](engine::Ref* sender) { btnDeleteProfCallback(sender); },
        [this](engine::Ref* sender) { deleteBackBtnCallBack(sender); });
    addChild(deleteConfirmLayer, kDeleteConfirmZ);
}

// Serves several buttons. The name "save" leads to the personal data, the tag kConfirmTag to the
// deletion itself, and everything else, a sender that isn't a node included, merely opens the
// confirmation. An unrecognised sender therefore can't start a deletion.
void MenuMain::btnDeleteProfCallback(engine::Ref* sender) {
    GameController::getInstance()->playSFX(kClick);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (senderName(sender) == "save") {
        // isDeleteConfirmOpen is left set on purpose of the way back: closeDownloadToDeleteConfirm
        // reopens the confirmation without setting it.
        deleteConfirmLayer->close();
        state.isDownloadOpen = true;
        setLobbyActive(false);
        downloadLayer->open();
    } else if (!button || button->getTag() != DeleteConfirmOverlay::kConfirmTag) {
        openDeleteConfirm();
    } else {
        confirmDeletion();
    }
}

// The settings stay marked open beneath the confirmation, which returns to them.
void MenuMain::openDeleteConfirm() {
    // A new code is made at every opening, before the layer appears. Coming back from the
    // personal-data screen doesn't pass here, so the code shown then is not replaced by this
    // method.
    deleteConfirmLayer->showCode(
        makeDeleteCode([](int low, int high) { return GameController::getRandom(low, high); }));
    state.isDeleteConfirmOpen = true;
    settingLayer->close();
    deleteConfirmLayer->open();
}

// The typed text is compared with the code on the label itself, so no second copy of the code is
// kept. A mismatch returns before any request is sent. Nothing on the device is erased here; that
// is left to reSetAllUserDefault.
void MenuMain::confirmDeletion() {
    if (!deleteCodeMatches(deleteConfirmLayer->codeBox->getText(),
                           deleteConfirmLayer->codeLabel->getString())) {
        deleteConfirmLayer->showInvalidCode();
        return;
    }
    deleteConfirmLayer->close();
    showLoadingLayer();
    SEngineIO::getInstance()->deleteSelf();
}

void MenuMain::deleteBackBtnCallBack(engine::Ref*) {
    // A repeated tap finds the flag already cleared and is ignored.
    if (!state.isDeleteConfirmOpen) return;
    GameController::getInstance()->playSFX(kClick);
    state.isDeleteConfirmOpen = false;
    deleteConfirmLayer->close();
    state.isSettingOpen = true;
    setLobbyActive(false);
    settingLayer->open();
}

// The order matters in places: some values are read to decide what to wipe and are themselves
// wiped further down. Leaving the lobby comes last, once settings, files and the controller's
// fields are reset.
void MenuMain::reSetAllUserDefault() {
    namespace K = SettingsKey;
    GameController* gc = GameController::getInstance();
    forgetOwnChatLines(gc);
    gc->setIntegerForKey(K::kMinit, 0);
    gc->setIntegerForKey(K::kSecond, 0);
    gc->setDoubleForKey(K::kPastSecond, 0.0);
    gc->setBoolForKey(K::kFirstTime, false);
    for (const char* key : {K::kIsBonus, K::kCurrentDay, K::kCurrentDayChips, K::kMyLevel})
        gc->setIntegerForKey(key, 0);
    gc->setFloatForKey(K::kMyPercentage, 0.0f);
    // These go back to true, not false: a new player starts with sounds and strength meter on.
    for (const char* key : {K::kBackgroundSound, K::kEffectSound, K::kStrengthMeter})
        gc->setBoolForKey(key, true);
    gc->setIntegerForKey(K::kNoOfMsgAdded, 0);
    gc->setBoolForKey(K::kIsVideoLoaded, false);
    gc->setStringForKey(K::kMyCountry, "");
    gc->setAnalyticEnabled(true);
    // A texture already loaded would outlive its file and could still be shown under the same
    // path.
    engine::TextureCache::getInstance()->removeTextureForKey(ownPhotoPath());
    // Has to come before the loop that blanks kConnectAs, or the guest's name and picture would
    // stay behind.
    if (gc->getStringForKey(K::kConnectAs, "") == "Guest") {
        gc->setStringForKey(K::kGuestName, "");
        gc->setIntegerForKey(K::kProfileSelected, -1);
        removeWritableFile("guest_profile.png");
    }
    for (const char* key : {K::kConnectMode, K::kFacebookName, K::kFacebookId, K::kConnectAs})
        gc->setStringForKey(key, "");
    gc->setSFXEnabled(true);
    gc->setBGMEnabled(true);
    gc->seVibrateEnabled(true);
    gc->setIntegerForKey(K::kGameCounter, 0);
    gc->setStringForKey(K::kUserId, "");
    gc->setBoolForKey(K::kIsAcceptTC, false);
    // The lowest level counts as unlocked, so the reset value is 1 rather than 0.
    gc->setIntegerForKey(K::kLastUnlockLevel, 1);
    gc->setIntegerForKey(K::kProfileSelected, -1);
    for (const char* key : K::kHighCards)
        gc->setStringForKey(key, "");
    engine::PictureFiles::instance().waitUntilWritten();  // none may land after the removal
    for (const char* picture : kSharedPictures)
        removeWritableFile(picture);
    // These live in the controller's memory, not in the saved settings, and would otherwise carry
    // over to the next screen.
    gc->isDeleteOn = 0;
    gc->showConnectionError = false;
    gc->isLowChips = false;
    gc->lastSessionResult = 0;

    hideLoadingLayer();
    // Players in the EU go to the consent screen, others straight to the choice of login.
    leaveTo(gc->getExtras()->isEU() ? GameController::kConsent : GameController::kLoginMode);
}
