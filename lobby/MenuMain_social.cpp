// The leaderboard reply, and the two ways the lobby hands the account over: switching a guest to
// Facebook, and wiping the local data after the account was deleted.

#include "app/Extras.h"
#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "engine/base/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"

// The leaderboard section fills this in; until then the reply is only logged.
void MenuMain::onTopUserInfo(int error, SEngineIO::Document&) {
    engine::log("lobby: top users received (%d)", error);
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

void MenuMain::reSetAllUserDefault() {
    GameController* gc = GameController::getInstance();
    for (const char* key : {"minit", "second", "isBonus", "currentDay", "currentDayChips",
                            "myLevel", "noOfMsgAdded", "gameCounter"})
        gc->setIntegerForKey(key, 0);
    gc->setDoubleForKey("pastSecond", 0.0);
    gc->setBoolForKey("firstTime", false);
    gc->setFloatForKey("myPercentage", 0.0f);
    for (const char* key : {"BackgroundSound", "EffectSound", "StrengthMeter"})
        gc->setBoolForKey(key, true);
    gc->setBoolForKey("isVideoLoaded", false);
    gc->setStringForKey("myCountry", "");
    gc->setAnalyticEnabled(true);
    engine::TextureCache::getInstance()->removeTextureForKey("guest_profile.png");
    if (gc->getStringForKey("connectAs", "") == "Guest") {
        gc->setStringForKey("GuestName", "");
        gc->setIntegerForKey("ProfileSelected", -1);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string picture = files.getWritablePath() + "guest_profile.png";
        if (files.isFileExist(picture)) files.removeFile(picture);
    }
    for (const char* key : {"connectMode", "facebookName", "facebookID", "connectAs"})
        gc->setStringForKey(key, "");
    gc->setSFXEnabled(true);
    gc->setBGMEnabled(true);
    gc->seVibrateEnabled(true);
    gc->setStringForKey("userID", "");
    gc->setBoolForKey("isAcceptTC", false);
    gc->setIntegerForKey("lastUnlockLevel", 1);
    gc->setIntegerForKey("ProfileSelected", -1);
    for (const char* key : {"HighCard1", "HighCard2", "HighCard3"})
        gc->setStringForKey(key, "");
    gc->isDeleteOn = 0;
    gc->showConnectionError = false;
    gc->isLowChips = false;
    gc->lastSessionResult = 0;

    hideLoadingLayer();
    leaveTo(gc->getExtras()->isEU() ? GameController::kConsent : GameController::kLoginMode);
}
