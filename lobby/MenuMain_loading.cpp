// The lobby's loading layer: shown while the lobby is built and while a table is being
// reached, over a blurred snapshot of the lobby; and the bound on waiting for the own photo.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/ScrollView.h"
#include "lobby/MenuMain.h"
#include "screens/common/LoadingLayer.h"

namespace {
constexpr int kLoadingZ = 50;
// A guest's photo is asked again after 1, 2 and 4 s; the lobby waits for it 10 s at most.
constexpr int kPhotoRetries = 3;
constexpr float kFirstRetryPause = 1.0f;
constexpr float kPhotoWaitLimit = 10.0f;
}  // namespace

void MenuMain::createLoadingLayer() {
    loadingLayer = LoadingLayer::create();
    addChild(loadingLayer, kLoadingZ);
    showLoadingLayer();
    scheduleOnce([this](float dt) { giveUpWaitingForPhoto(dt); }, kPhotoWaitLimit,
                 "giveUpWaitingForPhoto");
}

void MenuMain::showLoadingLayer() {
    if (state.isLoadingShown) return;
    state.isLoadingShown = true;
    loadingLayer->showLoading();
}

void MenuMain::hideLoadingLayer() {
    if (!state.isLoadingShown) return;
    state.isLoadingShown = false;
    loadingLayer->hideLoading();
}

void MenuMain::createLoadingBackdrop() {
    playOptionScroll->setVisible(false);
    headerPanel->setScale(1);
    loadingLayer->captureBackdrop({background, headerPanel});
    // The layer is already showing: its backdrop must show with it.
    if (loadingLayer->backdrop()) loadingLayer->backdrop()->setVisible(state.isLoadingShown);
    headerPanel->setScale(0);
    playOptionScroll->setVisible(true);
}

void MenuMain::retryOwnPhoto() {
    if (_photoRetries >= kPhotoRetries) {
        engine::log("lobby: own photo not received after %d retries", _photoRetries);
        unschedule("giveUpWaitingForPhoto");
        hideLoadingLayer();
        return;
    }
    const float pause = kFirstRetryPause * static_cast<float>(1 << _photoRetries);
    ++_photoRetries;
    scheduleOnce(
        [](float) {
            SEngineIO::getInstance()->downloadProfilePhotoOf(
                GameController::getInstance()->getStringForKey(SettingsKey::kUserId, ""));
        },
        pause, "retryOwnPhoto");
}

void MenuMain::giveUpWaitingForPhoto(float) {
    engine::log("lobby: own photo not received in time; the lobby opens without it");
    unschedule("retryOwnPhoto");
    hideLoadingLayer();
}
