// Switching a guest to Facebook, and wiping the local data after the account was deleted.

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "app/SettingsKeys.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"

void MenuMain::connectWithFb() {
    GameController* gc = GameController::getInstance();
    for (const char* key : SettingsKey::kHighCards)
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
