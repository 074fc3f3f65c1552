#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/services/MainThreadQueue.h"

// The host calls these on its own threads: touch nothing but the queue here.
namespace HostCallbacks {

void setUserAvatar() {
    engine::MainThreadQueue::instance().post(
        [] { GameController::getInstance()->showAvatarOnCurrentScreen(); });
}

void addCashBagPoint() {
    engine::MainThreadQueue::instance().post(
        [] { GameController::getInstance()->addRewardedChipsOnLobby(); });
}

void btnEnable() {
    engine::MainThreadQueue::instance().post(
        [] { GameController::getInstance()->enableRewardedButtonOnLobby(); });
}

void loadRewardedVideoAds() {
    engine::MainThreadQueue::instance().post(
        [] { GameController::getInstance()->loadVideoAdsOnLobby(); });
}

}  // namespace HostCallbacks
