/*
 * Connects the screens to the controller: it fills a table with a factory for each screen number
 * and with callbacks that pass the controller's requests on to a screen. The callbacks capture
 * nothing and look their screen up at each call, so a table filled once stays usable while screens
 * come and go. Those meant for the lobby do nothing while another scene is current.
 */
#include "game/Game.h"

#include "app/AppEntry.h"
#include "app/GameController.h"
#include "engine/base/Scene.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"
#include "screens/entry/EURules.h"
#include "screens/entry/MenuLoginMode.h"
#include "screens/entry/MenuProfile.h"
#include "screens/entry/MenuSplash.h"
#include "table/GamePlay.h"

namespace {

// The lobby the host may talk to: the one showing, not one that is leaving.
MenuMain* showingLobby() {
    // The scene number is checked because a lobby that is being replaced may still have its
    // object. The result may be null either way, so callers test it.
    return GameController::getInstance()->currentScene == GameController::kLobby
               ? MenuMain::MenuMainObject
               : nullptr;
}

ScreenTable gameScreens() {
    using GC = GameController;
    ScreenTable table;
    // Only the kTable factory uses the argument; the others ignore it.
    table.factories = {
        {GC::kSplash, [](int) { return MenuSplash::scene(); }},
        {GC::kLoginMode, [](int) { return MenuLoginMode::scene(); }},
        {GC::kLobby, [](int) { return MenuMain::scene(); }},
        {GC::kTable, [](int argument) { return GamePlay::scene(argument); }},
        {GC::kGuestProfile, [](int) { return MenuProfile::scene(); }},
        {GC::kConsent, [](int) { return EURules::scene(); }},
    };

    table.openLoginModeUpdate = [](const std::string& msg, int isBan, bool isCountryDeny) {
        if (MenuLoginMode::MenuLoginModeObject == nullptr) {
            // The request is not kept for later: without the screen, the message only goes to the
            // log.
            engine::log("login-mode update popup not shown (no login-mode screen): %s",
                        msg.c_str());
            return;
        }
        MenuLoginMode::MenuLoginModeObject->openUpdateLayer(msg, isBan, isCountryDeny);
    };
    table.hideLoginModeLoading = [] {
        if (MenuLoginMode::MenuLoginModeObject)
            MenuLoginMode::MenuLoginModeObject->hideLoadingLayer();
    };
    // A screen that is leaving (its replacement switches in on the next frame) is not shown
    // to.
    table.showAvatar = [] {
        if (GC::getInstance()->currentScene == GC::kGuestProfile && MenuProfile::MenuProfileObject)
            MenuProfile::MenuProfileObject->showAvatar(nullptr);
        if (MenuMain* lobby = showingLobby()) lobby->showAvatar(nullptr);
    };
    table.addRewardedChips = [] {
        if (MenuMain* lobby = showingLobby()) lobby->addRewardedChips();
    };
    table.enableRewardedButton = [] {
        if (MenuMain* lobby = showingLobby()) lobby->enableRewardedBtn();
    };
    table.loadVideoAds = [] {
        if (MenuMain* lobby = showingLobby()) lobby->loadVideoAds();
    };
    return table;
}

}  // namespace

namespace Game {

void installScreens() {
    GameController::getInstance()->screens = gameScreens();
}

bool start() {
    // Comes before AppEntry::start so that the controller's table is filled by the time the
    // application starts.
    installScreens();
    return AppEntry::start();
}

}  // namespace Game
