// The lobby's listener slots and what ends the lobby from the network side: the connection
// closed, lost or failing, and the own account deleted.

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"

// Connects the lobby to player input and server events, and decides what happens when the
// connection ends. Each callback taken into _slots forwards to a method of the lobby, until
// removeAllListener gives them all up. A deleted account goes from onDeleteSelf through a
// one-second pause to callDisconnetUser, which closes the connection; onDisconnectUser then picks
// the next step from the flags in state. A lost or failing connection skips those flags and goes
// straight to the login screen with showConnectionError set.
void MenuMain::createAllListener() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    touches->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    using Doc = SEngineIO::Document;
    // The callbacks capture this, so they may only be called while the lobby lives.
    _slots.take(&SEngineIO::deleteSelfListener, [this](int e, Doc& d) { onDeleteSelf(e, d); });
    _slots.take(&SEngineIO::giftInfoListener, [this](int e, Doc& d) { onGiftInfo(e, d); });
    _slots.take(&SEngineIO::levelUpListener, [this](int e, Doc& d) { onLevelUp(e, d); });
    _slots.take(&SEngineIO::disconnectUserListener, [this](int code) { onDisconnectUser(code); });
    _slots.take(&SEngineIO::getUserInfoListener,
                [this](int e, SEngineIO::userData data) { onGetUserInfo(e, data); });
    // The failure reason is dropped here: onPhotoDownload gets only the error, the user id and a
    // bare pointer to the texture.
    _slots.take(&SEngineIO::photoDownloadedListener,
                [this](int e, std::string id, SEngineIO::PhotoTexture texture,
                       SEngineIO::PhotoFailure) { onPhotoDownload(e, id, texture.get()); });
    _slots.take(&SEngineIO::internetOffListener, [this](int code) { onInternetOff(code); });
    _slots.take(&SEngineIO::receivedErrorListener, [this](int code) { onReceivedError(code); });
    _slots.take(&SEngineIO::rewardVideoBonusListener,
                [this](int e, std::string status) { onRewardVideoBonus(e, status); });
    _slots.take(&SEngineIO::topUserInfoListener, [this](int e, Doc& d) { onTopUserInfo(e, d); });
    _slots.take(&SEngineIO::updateUserInfoListener,
                [this](int e, std::string text) { onUpdateUserInfoEvent(e, text); });
    _slots.take(&SEngineIO::getNotificationListener,
                [this](int e, std::vector<SEngineIO::notificationData> list) {
                    onGetNotification(e, list);
                });
    _slots.take(&SEngineIO::deleteNotificationListener, [this](int e) { onDeleteNotification(e); });
    _slots.take(&SEngineIO::onlineFriendListener,
                [this](int e, std::string name, std::string id, int online) {
                    onOnlineFriendNotification(e, name, id, online);
                });
    _slots.take(&SEngineIO::friendInfoListener,
                [this](int e, std::vector<std::string> ids) { onGetFriendInfo(e, ids); });
}

// Covers only the slots taken in _slots; the keyboard and touch listeners belong to the event
// dispatcher and stay registered. Callers use it before a scene change so that late replies no
// longer reach this lobby.
void MenuMain::removeAllListener() {
    _slots.release();
}

// The order of the checks matters: a switch to Facebook and an account deletion also end in a
// closed connection, and only when neither is under way does the lobby go to the login screen.
void MenuMain::onDisconnectUser(int code) {
    engine::log("lobby: connection closed (code %d)", code);
    // Any code other than 0 is only logged.
    if (code != 0) return;
    if (state.reconnectAsFacebook) {
        connectWithFb();
        return;
    }
    // Here the stored settings are reset as well, after the Facebook session has been ended.
    if (state.isDeleteConfirmOpen) {
        if (FacebookPlugin::isLoggedIn()) FacebookPlugin::logout();
        reSetAllUserDefault();
        return;
    }
    GameController::getInstance()->stopSounds();
    hideLoadingLayer();
    leaveTo(GameController::kLoginMode);
}

void MenuMain::onInternetOff(int code) {
    engine::log("lobby: connection lost (code %d)", code);
    GameController::getInstance()->showConnectionError = true;
    leaveTo(GameController::kLoginMode);
}

void MenuMain::onReceivedError(int code) {
    engine::log("lobby: server connection error (code %d)", code);
    GameController::getInstance()->showConnectionError = true;
    leaveTo(GameController::kLoginMode);
}

// On an error the player stays connected and nothing changes.
void MenuMain::onDeleteSelf(int error, SEngineIO::Document&) {
    if (error != 0) return;
    scheduleOnce([this](float dt) { callDisconnetUser(dt); }, 1.0f, "callDisconnetUser");
}

void MenuMain::callDisconnetUser(float) {
    GameController* gc = GameController::getInstance();
    // With the delete dialog open, the stored login and the Facebook session are left alone,
    // because onDisconnectUser handles both once the connection has closed.
    if (!state.isDeleteConfirmOpen) {
        // Read before it is cleared, since the old value decides about the Facebook logout:
        // "Guest" skips it, any other value logs out if a session exists.
        const std::string previous = gc->getStringForKey(SettingsKey::kConnectAs, "");
        gc->setStringForKey(SettingsKey::kConnectAs, "");
        if (previous != "Guest" && FacebookPlugin::isLoggedIn()) FacebookPlugin::logout();
    }
    stopAllActions();
    SEngineIO::getInstance()->disConnectUser();
}
