// Choosing how to play, the reachability check, and the switch to the table.

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/base/Layer.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/overlays/GuestInstruction.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace {
// Takes the player from a choice of play mode to the table. The choice is kept in
// state.pendingPlayMode while checkInternet asks a known address for an answer, and
// onHttpRequestCompleted either starts the table in that mode or returns to the login screen.
// Normal play goes to the check directly; tournament and private play first open an overlay, whose
// button sets the mode.
constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr float kTournamentInfoDelay = 0.9f;
constexpr float kBackToLoginDelay = 0.5f;

// Guards the switch to the table: a mode already used up, and so cleared, does not match.
bool isPlayMode(const std::string& mode) {
    return mode == "normalPlay" || mode == "tournament" || mode == "private";
}
}  // namespace

void MenuMain::playOptionSelection(engine::Ref* sender) {
    if (!state.isLobbyActive || state.isLoadingShown) return;
    auto* option = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (option) option->setEnabled(false);
    GameController* gc = GameController::getInstance();
    const std::string choice = senderName(sender);
    gc->playSFX(kClick);
    if (choice == "normalPlay") {
        state.pendingPlayMode = "normalPlay";
        showLoadingLayer();
        checkInternet();
    } else if (choice == "tournament") {
        openOverlay(tournamentLayer, state.isTournamentOpen);
        // The button rests for 0.9 s after the overlay opens, and enableTournamentInfoBtn turns it
        // on again.
        if (tournamentInfoButton) tournamentInfoButton->setEnabled(false);
        scheduleOnce([this](float dt) { enableTournamentInfoBtn(dt); }, kTournamentInfoDelay,
                     "enableTournamentInfoBtn");
    } else if (choice == "private") {
        // A guest gets the instruction over a dimmed lobby in place of the private-table overlay.
        if (state.connectKind != "Guest") {
            openOverlay(privateTableLayer, state.isPrivateTableOpen);
            return;
        }
        state.isInstructionOpen = true;
        setLobbyActive(false);
        dimLayer->setVisible(true);
        instructionLayer->open();
    }
}

void MenuMain::enableTournamentInfoBtn(float) {
    if (tournamentInfoButton) tournamentInfoButton->setEnabled(true);
}

// The flag check ignores a tap that arrives when the overlay is already closed.
void MenuMain::createPrivateTableCallBack(engine::Ref*) {
    if (!state.isPrivateTableOpen) return;
    GameController::getInstance()->playSFX(kClick);
    state.pendingPlayMode = "private";
    showLoadingLayer();
    checkInternet();
}

void MenuMain::joinTournamentBtnCallBack(engine::Ref*) {
    if (!state.isTournamentOpen) return;
    GameController::getInstance()->playSFX(kClick);
    state.pendingPlayMode = "tournament";
    showLoadingLayer();
    checkInternet();
}

void MenuMain::checkInternet() {
    engine::network::HttpClient* http = engine::network::HttpClient::getInstance();
    // A new check replaces one still under way, so a single reply at most can start a table. An id
    // of 0 means that none is waiting.
    if (_reachabilityRequest != 0) http->detach(_reachabilityRequest);
    engine::network::HttpRequest request;
    request.url = BuildSettings::reachabilityAddress();
    request.tag = "reachability";
    // The lobby may be gone when the reply comes; the destructor detaches the request.
    request.callback = [this](engine::network::HttpClient* client,
                              engine::network::HttpResponse& response) {
        // Cleared before the reply is handled, because the request is finished and its id must not
        // be detached later.
        _reachabilityRequest = 0;
        onHttpRequestCompleted(client, response);
    };
    _reachabilityRequest = http->send(std::move(request));
}

void MenuMain::onHttpRequestCompleted(engine::network::HttpClient*,
                                      engine::network::HttpResponse& response) {
    GameController* gc = GameController::getInstance();
    // Only status 200 counts as reachable; a completed request with, say, 204 or 302 is treated
    // like a failed one.
    if (!response.succeeded || response.responseCode != 200) {
        engine::log("lobby: reachability check failed (%ld %s)", response.responseCode,
                    response.errorText.c_str());
        gc->getExtras()->displayToastMessage("check internet connection...!");
        hideLoadingLayer();
        // The half second leaves the message on screen before the scene changes.
        scheduleOnce([this](float dt) { jumpPreviousScreen(dt); }, kBackToLoginDelay,
                     "jumpPreviousScreen");
        return;
    }
    // Copied because the pending mode is cleared before the copy is used; clearing it keeps a
    // second reply from starting another table.
    const std::string mode = state.pendingPlayMode;
    if (!isPlayMode(mode)) return;
    state.pendingPlayMode = "";
    stopAllActions();
    // From here on server events no longer reach this lobby, while the table is being created.
    removeAllListener();
    // Set before createScene, so the new scene can find the mode from the start.
    gc->playMode = mode;
    gc->createScene(GameController::kTable, 0);
}

void MenuMain::jumpPreviousScreen(float) {
    removeAllListener();
    GameController::getInstance()->createScene(GameController::kLoginMode, 0);
}
