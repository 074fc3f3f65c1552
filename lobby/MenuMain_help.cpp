// Help with the ranking of hands, the guest's instruction about private tables, rating the
// game, and the personal-data screen with its picture for sharing.

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/PersonalData.h"
#include "lobby/overlays/GuestInstruction.h"

namespace {

constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr const char* kPersonalDataPicture = "downLoadScreen.png";
constexpr int kHelpZ = 5;
constexpr int kInstructionZ = 10;
constexpr int kDownloadZ = 5;

}  // namespace

void MenuMain::createHelpLayer() {
    // The close button goes through backBtnCallBack, which finds the help by isHelpOpen;
    // openOverlay is given that flag in helpCallBack.
    helpLayer = HelpOverlay::create([this](engine::Ref* sender) { backBtnCallBack(sender); });
    addChild(helpLayer, kHelpZ);
}

void MenuMain::helpCallBack(engine::Ref*) {
    if (!acceptsLobbyButton()) return;
    GameController::getInstance()->playSFX(kClick);
    openOverlay(helpLayer, state.isHelpOpen);
}

void MenuMain::createInstructionLayer() {
    instructionLayer =
        GuestInstruction::create([this](engine::Ref* sender) { instructionOption(sender); });
    addChild(instructionLayer, kInstructionZ);
}

// Whichever button was pressed, the instruction closes. The flag is checked first and cleared at
// once, so a second tap neither clicks nor activates the lobby again. closeInstruction does the
// same work for the back key.
void MenuMain::instructionOption(engine::Ref*) {
    if (!state.isInstructionOpen) return;
    GameController::getInstance()->playSFX(kClick);
    state.isInstructionOpen = false;
    setLobbyActive(true);
    dimLayer->setVisible(false);
    playOptionButtons[2]->setEnabled(true);
    instructionLayer->close();
}

void MenuMain::rateCallBack(engine::Ref*) {
    // Also allowed while the result overlay is open, when the lobby's own buttons may be refused.
    if (!acceptsLobbyButton() && !state.isResultOpen) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX(kClick);
    gc->setAnalyticsOperation("Rating");
    gc->getExtras()->openAppStore();
}

void MenuMain::createDownloadScreen() {
    // A picture left from an earlier visit is removed first, so it can't be shared in place of the
    // current data.
    engine::FileUtils::getInstance().removeFile(kPersonalDataPicture);
    GameController* gc = GameController::getInstance();
    // The data is read once, when the screen is built. A name or id changed afterwards doesn't
    // appear until the screen is created again.
    const PersonalData data = personalDataOf(gc->getStringForKey(SettingsKey::kConnectAs, ""),
                                             gc->getStringForKey(SettingsKey::kGuestName, ""),
                                             gc->getStringForKey(SettingsKey::kFacebookId, ""),
                                             gc->getStringForKey(SettingsKey::kFacebookName, ""),
                                             gc->countryCode, gc->pushUserId);
    downloadLayer = PersonalDataScreen::create(
        data, [this](engine::Ref* sender) { backBtnCallBack(sender); },
        [this](engine::Ref* sender) { shareBtnCallBack(sender); });
    addChild(downloadLayer, kDownloadZ);
    // A shortcut to the photo inside the layer; it is valid no longer than downloadLayer is.
    downloadPhoto = downloadLayer->photo;
}

// The picture is finished before anything is handed to the host. Without the storage permission
// this call just asks for it and shares nothing, so sharing needs another call once it is granted.
void MenuMain::sharePersonalData() {
    GameController* gc = GameController::getInstance();
    Extras* host = gc->getExtras();
    finishPictures();
    if (host->checkPermission("Storage")) {
        gc->setAnalyticsOperation("Share_icon");
        host->showShareContent(kPersonalDataPicture, 0);
    } else {
        host->requestPermission("Storage");
    }
}
