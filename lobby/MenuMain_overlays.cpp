// The rules the lobby's overlays share (open flags, isLobbyActive and the play options going
// together), and the quit dialog.

#include "app/GameController.h"
#include "engine/base/Node.h"
#include "engine/services/Log.h"
#include "engine/ui/ScrollView.h"
#include "lobby/MenuMain.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/QuitDialog.h"
#include "screens/common/Buttons.h"

namespace {
// Opens and closes overlays so that the lobby beneath is inactive exactly while one covers it.
// Callers pass the overlay with its own flag in state, and both functions change the flag and the
// lobby together.
constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr int kDialogZ = 10;

}  // namespace

void MenuMain::setLobbyActive(bool active) {
    state.isLobbyActive = active;
    if (playOptionScroll) playOptionScroll->setEnabled(active);
}

// The flag is taken by reference and set even when the overlay is null, so callers for which that
// matters check the pointer first.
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

void MenuMain::createConfirmLayer() {
    quitDialog = QuitDialog::create([this](engine::Ref* sender) { confirmLayerCallBack(sender); });
    addChild(quitDialog, kDialogZ);
}
