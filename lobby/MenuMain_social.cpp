// Switching a guest to Facebook, and wiping the local data after the account was deleted.

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"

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
