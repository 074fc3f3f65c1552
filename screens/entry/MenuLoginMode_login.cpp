// The two ways in: Facebook after a check of the internet with the IP-to-country service,
// and the guest confirmation that leads to the guest profile screen.

#include "app/Extras.h"
#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Node.h"
#include "engine/services/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/Buttons.h"
#include "screens/common/CountryReply.h"
#include "screens/common/MessagePopup.h"
#include "screens/entry/MenuLoginMode.h"

// Both login buttons arrive here and are told apart by node name. A tap is dropped while loading
// or a popup is up, so two logins cannot be started side by side.
void MenuLoginMode::loginOptionSelectCallBack(engine::Ref* sender) {
    if (isLoadingShown || isInstructionShown || isErrorPopupShown || isUpdatePopupShown) return;
    GameController* gc = GameController::getInstance();
    const std::string name = senderName(sender);
    if (name == "playAsGuest") {
        gc->playSFX("sfx_btn_press.mp3");
        // Stays disabled while the confirmation is open; its "cancle" answer enables it again.
        guestButton->setEnabled(false);
        showInstruction();
    } else if (name == "playAsFb") {
        // The missing device ID is the text "null", not an empty string. The test comes before any
        // setting or button is changed, so the player can simply tap again.
        if (gc->getExtras()->getUniqueID() == "null") {
            gc->getExtras()->displayToastMessage("Something went wrong..!");
            return;
        }
        facebookButton->setEnabled(false);
        gc->setAnalyticsOperation("Facebook_login_splash");
        gc->setStringForKey(SettingsKey::kHighCard1, "");
        gc->setStringForKey(SettingsKey::kHighCard2, "");
        gc->setStringForKey(SettingsKey::kHighCard3, "");
        gc->playSFX("sfx_btn_press.mp3");
        // Must be set before the request starts, since the reply goes on to the login just when it
        // finds this value.
        pendingLoginOption = "playAsFB";
        showLoadingLayer();
        checkInternet();
    }
}

void MenuLoginMode::checkInternet() {
    engine::log("login mode: checking the internet with the IP-to-country service");
    // The guard ties the callback to the life of this screen, so a late reply does not touch a
    // destroyed object. The id is zeroed before the reply is handled, because handling it can lead
    // to another screen and the destructor should not detach a request that has finished.
    _countryRequest = askCountry(_life.guard(
        [this](engine::network::HttpClient* client, engine::network::HttpResponse& response) {
            _countryRequest = 0;
            onHttpRequestCompleted(client, response);
        }));
}

void MenuLoginMode::onHttpRequestCompleted(engine::network::HttpClient* /*client*/,
                                           engine::network::HttpResponse& response) {
    SEngineIO* io = SEngineIO::getInstance();
    // An open session is ended before the result is looked at, so the login that follows starts on
    // a new connection.
    if (io->isUserConnected()) io->disConnectUser();
    GameController* gc = GameController::getInstance();
    // Any status but 200 counts as no internet. The pending login is dropped and the buttons and
    // loading layer are put back, which leaves the screen as it was before the tap.
    if (response.responseCode != 200) {
        engine::log("login mode: IP-to-country check failed (%ld %s)", response.responseCode,
                    response.errorText.c_str());
        pendingLoginOption = "";
        enableLoginButtons();
        gc->getExtras()->displayToastMessage("check internet connection...!");
        hideLoadingLayer();
        return;
    }
    // A 200 reply already proves the connection, so an unreadable country does not stop the login:
    // the earlier country code stays in use.
    const std::string country = countryCodeOf(response.bodyText());
    if (!country.empty()) {
        gc->countryCode = country;
        gc->setStringForKey(SettingsKey::kMyCountry, country);
    } else {
        engine::log("login mode: the IP-to-country reply names no country; keeping \"%s\"",
                    gc->countryCode.c_str());
    }
    if (pendingLoginOption != "playAsFB") return;
    // Stored before the login has succeeded. The constructor reads it at the next start and
    // errorOption after a lost connection, and both then take the Facebook route again.
    gc->setStringForKey(SettingsKey::kConnectAs, "Fb");
    stopAllActions();
    // This screen gives up its slots and the controller takes them before any login begins, so the
    // answer cannot reach the old handlers.
    removeAllListener();
    gc->setSEngineIOListener(0);
    if (FacebookPlugin::isLoggedIn()) {
        connectWithFacebook();
    } else {
        // The controller carries on when the login result arrives.
        FacebookPlugin::login(GameController::facebookReadPermissions());
    }
}

// Uses the name and ID held by the controller and the plugin's current token, so these must be in
// place beforehand. It does not change who listens: the country reply and errorOption hand the
// slots to the controller first, while the constructor's call leaves them with this screen.
void MenuLoginMode::connectWithFacebook() {
    GameController* gc = GameController::getInstance();
    SEngineIO::getInstance()->connectAsFB(gc->getFacebookName(), "-",
                                          FacebookPlugin::getAccessToken(), gc->getFacebookID());
}

void MenuLoginMode::enableLoginButtons() {
    guestButton->setEnabled(true);
    facebookButton->setEnabled(true);
}

void MenuLoginMode::instructionOption(engine::Ref* sender) {
    if (!isInstructionShown) return;
    GameController* gc = GameController::getInstance();
    const std::string name = senderName(sender);
    if (name == "ok") {
        // The popup is left open because a successful entry replaces the whole screen. If the
        // device ID is missing, the player is still in the confirmation and can answer again.
        enterGuestProfile(false);
    } else if (name == "cancle") {
        gc->playSFX("sfx_btn_press.mp3");
        guestButton->setEnabled(true);
        hideInstruction();
    }
}

// Both ways into the guest profile screen; `afterError` is what the error popup's retry sets.
void MenuLoginMode::enterGuestProfile(bool afterError) {
    GameController* gc = GameController::getInstance();
    // Checked before anything is stopped or stored, so a refusal leaves this screen fully working.
    if (gc->getExtras()->getUniqueID() == "null") {
        gc->getExtras()->displayToastMessage("Something went wrong..!");
        return;
    }
    gc->playSFX("sfx_btn_press.mp3");
    stopAllActions();
    removeAllListener();
    gc->setStringForKey(SettingsKey::kHighCard1, "");
    gc->setStringForKey(SettingsKey::kHighCard2, "");
    gc->setStringForKey(SettingsKey::kHighCard3, "");
    // The profile screen reads this flag when it is built: true makes it sign in at once, and it
    // then resets the flag.
    gc->setBoolForKey(SettingsKey::kIsError, afterError);
    // With this value the profile screen builds its name and avatar controls; with another it goes
    // straight to the Facebook country check.
    gc->setStringForKey(SettingsKey::kConnectMode, "GuestBtn");
    gc->createScene(GameController::kGuestProfile, 0);
}

void MenuLoginMode::errorOption(engine::Ref* /*sender*/) {
    if (!isErrorPopupShown) return;
    // Cleared before the retry, so a second tap on the button does nothing.
    isErrorPopupShown = false;
    errorPopup->close(dimLayer);
    GameController* gc = GameController::getInstance();
    // Repeats whichever login was last recorded. With neither value stored the popup just closes
    // and the player chooses on the screen.
    const std::string connectAs = gc->getStringForKey(SettingsKey::kConnectAs, "");
    if (connectAs == "Fb") {
        showLoadingLayer();
        // The reply goes to the controller, whatever screen filled the sign-up slot last.
        gc->setSEngineIOListener(0);
        connectWithFacebook();
    } else if (connectAs == "Guest") {
        enterGuestProfile(true);
    }
}
