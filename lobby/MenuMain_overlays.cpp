// The rules the lobby's overlays share (open flags, isLobbyActive and the play options going
// together), and the overlays of the tournament, notification and sharing sections.

#include "app/GameController.h"
#include "engine/base/Node.h"
#include "engine/services/Log.h"
#include "engine/ui/ScrollView.h"
#include "lobby/MenuMain.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/QuitDialog.h"
#include "screens/common/Buttons.h"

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

void MenuMain::createTournamentLayer() {
    // The container itself is made in construction step 7; it gets its panel here.
    engine::Node* panel = engine::Node::create();
    tournamentLayer->addChild(panel);
    tournamentLayer->setPanel(panel);
}

void MenuMain::createPrivateTableLayer() {
    engine::Node* panel = engine::Node::create();
    privateTableLayer->addChild(panel);
    privateTableLayer->setPanel(panel);
}

void MenuMain::createTournamentInfoLayer() {
    tournamentInfoLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createRecNotificationScroll() {
    if (!notificationLayer) notificationLayer = parkedOverlay(this, kOverlayZ);
}

void MenuMain::createConfirmLayer() {
    quitDialog = QuitDialog::create([this](engine::Ref* sender) { confirmLayerCallBack(sender); });
    addChild(quitDialog, kDialogZ);
}

// The invitations, sharing and the switch to Facebook come with the notifications section.
void MenuMain::requestBtnCallBack(engine::Ref*) {
    engine::log("lobby: invitations list not available yet");
}

void MenuMain::shareBtnCallBack(engine::Ref* sender) {
    if (state.isDownloadOpen && senderName(sender) == "dShare") {
        sharePersonalData();
        return;
    }
    engine::log("lobby: sharing not available yet");
}

void MenuMain::fbBtnCallBack(engine::Ref*) {
    engine::log("lobby: switching to Facebook not available yet");
}
