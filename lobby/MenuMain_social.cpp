// Handlers of the notification, friend and gift replies, and switching a guest to Facebook.

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"

// The gift catalogue, notification and friend sections fill these in; until
// then the replies are only logged, and a deleted notification ends the waiting.
void MenuMain::onGiftInfo(int error, SEngineIO::Document&) {
    engine::log("lobby: gift information received (%d)", error);
}

void MenuMain::onGetNotification(int error, std::vector<SEngineIO::notificationData> list) {
    engine::log("lobby: %zu notifications received (%d)", list.size(), error);
}

void MenuMain::onDeleteNotification(int error) {
    engine::log("lobby: notification deleted (%d)", error);
    hideLoadingLayer();
}

void MenuMain::onOnlineFriendNotification(int error, std::string, std::string name, int online) {
    engine::log("lobby: friend %s is %s (%d)", name.c_str(), online ? "online" : "offline", error);
}

void MenuMain::onGetFriendInfo(int error, std::vector<std::string> ids) {
    engine::log("lobby: %zu friend ids received (%d)", ids.size(), error);
}

void MenuMain::connectWithFb() {
    GameController* gc = GameController::getInstance();
    for (const char* key : {"HighCard1", "HighCard2", "HighCard3"})
        gc->setStringForKey(key, "");
    removeAllListener();
    gc->setSEngineIOListener(0);
    PushPlugin::idsAvailable();
    if (!FacebookPlugin::isLoggedIn()) {
        FacebookPlugin::login(GameController::facebookReadPermissions());
        return;
    }
    SEngineIO::getInstance()->connectAsFB(gc->getFacebookName(), "-",
                                          FacebookPlugin::getAccessToken(), gc->getFacebookID());
}
