// Building the lobby's overlays and the rules they share: open flags, isLobbyActive and the
// play options going together, parking, and the header buttons that open them.

#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Node.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/MenuMain.h"
#include "lobby/overlays/GuestInstruction.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/QuitDialog.h"

namespace {
constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr int kOverlayZ = 5;
constexpr int kDialogZ = 10;

// An overlay whose content its own section adds: parked, with an empty panel to grow.
LobbyOverlay* parkedOverlay(engine::Node* lobby, int z) {
    LobbyOverlay* overlay = LobbyOverlay::create(true);
    engine::Node* panel = engine::Node::create();
    overlay->addChild(panel);
    overlay->setPanel(panel);
    lobby->addChild(overlay, z);
    return overlay;
}
}  // namespace

void MenuMain::setLobbyActive(bool active) {
    state.isLobbyActive = active;
    if (playOptionScroll) playOptionScroll->setEnabled(active);
}

void MenuMain::openOverlay(LobbyOverlay* overlay, bool& flag) {
    setLobbyActive(false);
    flag = true;
    if (overlay) overlay->open();
}

void MenuMain::closeOverlay(LobbyOverlay* overlay, bool& flag, bool withSound) {
    if (withSound) GameController::getInstance()->playSFX(kClick);
    flag = false;
    setLobbyActive(true);
    if (overlay) overlay->close();
}

void MenuMain::createAboutLayer() {
    aboutLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createSettingLayer() {
    settingLayer = parkedOverlay(this, kOverlayZ);
    createDeleteConfirmLayer();
}

void MenuMain::createDeleteConfirmLayer() {
    deleteConfirmLayer = parkedOverlay(this, kDialogZ);
}

void MenuMain::createHelpLayer() {
    helpLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createProfileLayer() {
    profileLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createProfileEditLayer() {
    profileEditLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createDownloadScreen() {
    downloadLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createLeaderBoard() {
    if (!leaderBoardLayer) leaderBoardLayer = parkedOverlay(this, kOverlayZ);
}

// The personal-data picture is written by the personal-data screen once it shows the data.
void MenuMain::writeDownloadImg() {}

void MenuMain::createInstructionLayer() {
    instructionLayer =
        GuestInstruction::create([this](engine::Ref* sender) { instructionOption(sender); });
    addChild(instructionLayer, kDialogZ);
}

void MenuMain::instructionOption(engine::Ref*) {
    if (!state.isInstructionOpen) return;
    GameController::getInstance()->playSFX(kClick);
    state.isInstructionOpen = false;
    setLobbyActive(true);
    dimLayer->setVisible(false);
    playOptionButtons[2]->setEnabled(true);
    instructionLayer->close();
}

void MenuMain::createConfirmLayer() {
    quitDialog = QuitDialog::create([this](engine::Ref* sender) { confirmLayerCallBack(sender); });
    addChild(quitDialog, kDialogZ);
}

namespace {
bool acceptsLobbyButton(const MenuMainState& state) {
    return state.isLobbyActive && !state.isLoadingShown;
}
}  // namespace

void MenuMain::helpCallBack(engine::Ref*) {
    if (!acceptsLobbyButton(state)) return;
    GameController::getInstance()->playSFX(kClick);
    openOverlay(helpLayer, state.isHelpOpen);
}

void MenuMain::profileCallBack(engine::Ref*) {
    if (!acceptsLobbyButton(state)) return;
    GameController::getInstance()->playSFX(kClick);
    openOverlay(profileLayer, state.isProfileOpen);
}

void MenuMain::settingCallBack(engine::Ref*) {
    if (!acceptsLobbyButton(state)) return;
    GameController::getInstance()->playSFX(kClick);
    openOverlay(settingLayer, state.isSettingOpen);
}

void MenuMain::leaderBoardCallBack(engine::Ref*) {
    if (!acceptsLobbyButton(state) || !leaderBoardLayer) return;
    GameController::getInstance()->playSFX(kClick);
    openOverlay(leaderBoardLayer, state.isLeaderBoardOpen);
}

void MenuMain::rateCallBack(engine::Ref*) {
    if (!acceptsLobbyButton(state) && !state.isResultOpen) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX(kClick);
    gc->setAnalyticsOperation("Rating");
    gc->getExtras()->openAppStore();
}
