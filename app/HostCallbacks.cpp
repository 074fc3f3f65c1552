/*
 * Carries calls from the host over to the main thread. Each public function names one member of
 * Handlers, and postRun queues a job that looks this member up only when it runs. A replacement
 * set in the meantime therefore also applies to calls already queued.
 */
#include "app/HostCallbacks.h"

#include <mutex>

#include "app/GameController.h"
#include "engine/services/MainThreadQueue.h"

namespace {

// The lambdas are matched to the members of Handlers by position. All four have the same type, so
// a swapped pair would still compile.
HostCallbacks::Handlers defaultHandlers() {
    return {
        [] { GameController::getInstance()->showAvatarOnCurrentScreen(); },
        [] { GameController::getInstance()->addRewardedChipsOnLobby(); },
        [] { GameController::getInstance()->enableRewardedButtonOnLobby(); },
        [] { GameController::getInstance()->loadVideoAdsOnLobby(); },
    };
}

// Handlers are read on the main thread only; the lock covers a replacement from a test thread.
std::mutex handlersMutex;
// Built on first use, so it does not depend on the order in which statics are initialised. Both
// users hold handlersMutex while they touch the result.
HostCallbacks::Handlers& handlers() {
    static HostCallbacks::Handlers current = defaultHandlers();
    return current;
}

void postRun(std::function<void()> HostCallbacks::Handlers::*which) {
    engine::MainThreadQueue::instance().post([which] {
        std::function<void()> handler;
        {
            // The handler is copied under the lock and called after its release. A handler may
            // thus call setHandlers itself without deadlock, and a replacement cannot destroy the
            // function while it runs.
            std::lock_guard<std::mutex> lock(handlersMutex);
            handler = handlers().*which;
        }
        if (handler) handler();
    });
}

}  // namespace

namespace HostCallbacks {

void setUserAvatar() {
    postRun(&Handlers::setUserAvatar);
}
void addCashBagPoint() {
    postRun(&Handlers::addCashBagPoint);
}
void btnEnable() {
    postRun(&Handlers::btnEnable);
}
void loadRewardedVideoAds() {
    postRun(&Handlers::loadRewardedVideoAds);
}

void setHandlers(Handlers replacement) {
    std::lock_guard<std::mutex> lock(handlersMutex);
    handlers() = std::move(replacement);
}

void restoreDefaultHandlers() {
    setHandlers(defaultHandlers());
}

}  // namespace HostCallbacks
