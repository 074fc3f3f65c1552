// The guest profile screen's way into the game: the play button, the country check, the
// guest sign-up and its reply, the update popup, leaving and the network callbacks.

#include <rapidjson/document.h>

#include "app/Extras.h"
#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "app/SignupReply.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "net/SEngineIO.h"
#include "screens/common/Buttons.h"
#include "screens/common/CountryReply.h"
#include "screens/common/LoadingLayer.h"
#include "screens/common/MessagePopup.h"
#include "screens/entry/MenuProfile.h"

void MenuProfile::createLoadingLayer() {
    // Z-order 50 puts the loading layer above the update popup (10) and the name warning (5), so
    // it has to be hidden before the popup can be seen.
    loadingLayer = LoadingLayer::create();
    addChild(loadingLayer, 50);
}

void MenuProfile::showLoadingLayer() {
    // The flag lets through one showLoading for each hideLoading, so callers may ask again without
    // knowing the current state.
    if (isLoadingShown) return;
    isLoadingShown = true;
    loadingLayer->showLoading();
}

void MenuProfile::hideLoadingLayer() {
    if (!isLoadingShown) return;
    isLoadingShown = false;
    loadingLayer->hideLoading();
}

// Starts the guest sign-up chain: the name is stored, the country check runs, its reply opens the
// connection, and onConnect handles the server's answer. Presses during loading or while the popup
// is open are dropped.
void MenuProfile::playBtnCallBack(engine::Ref* /*sender*/) {
    if (isBusy()) return;
    GameController* gc = GameController::getInstance();
    const std::string name = nameBox->getText();
    if (name.empty()) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::Label* warning =
            engine::Label::createWithTTF("Invalid Name...!", "ARJULIAN.ttf", 40);
        warning->setTextColor(engine::Color4B::RED);
        warning->setPosition(visible.width / 2, 45);
        addChild(warning, 5);
        // The label removes itself after two seconds, so no member has to keep track of it.
        warning->runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                                    engine::RemoveSelf::create(), nullptr));
        return;
    }
    gc->playSFX("sfx_btn_press.mp3");
    // The button stays disabled while the attempt runs; a failed country check, a lost connection
    // or a server error enables it again.
    playButton->setEnabled(false);
    showLoadingLayer();
    // The name has to be in the settings before the request starts, because the reply handler
    // reads it back from there and not from the edit box.
    gc->setStringForKey(SettingsKey::kGuestName, name);
    // Set before checkInternet, since the reply handler picks its branch from this string and
    // starts no sign-up when it is empty.
    pendingLoginOption = "playAsGuest";
    checkInternet();
}

void MenuProfile::checkInternet() {
    engine::log("profile: checking the internet with the IP-to-country service");
    // The callback captures this and can come much later, when the guest may have left the screen,
    // so it is passed through _life.guard. The returned id is kept while the request runs.
    _countryRequest = askCountry(_life.guard(
        [this](engine::network::HttpClient* client, engine::network::HttpResponse& response) {
            // The request is over at this point, so the id goes back to 0, its initial value,
            // before the reply is handled.
            _countryRequest = 0;
            onHttpRequestCompleted(client, response);
        }));
}

void MenuProfile::onHttpRequestCompleted(engine::network::HttpClient* /*client*/,
                                         engine::network::HttpResponse& response) {
    GameController* gc = GameController::getInstance();
    // A status other than 200 counts as having no internet. This branch takes back what the play
    // button did (disabled button, pending option, loading layer), so the guest can simply press
    // play again.
    if (response.responseCode != 200) {
        engine::log("profile: IP-to-country check failed (%ld %s)", response.responseCode,
                    response.errorText.c_str());
        if (playButton) playButton->setEnabled(true);
        pendingLoginOption = "";
        gc->getExtras()->displayToastMessage("check internet connection...!");
        hideLoadingLayer();
        return;
    }
    const std::string country = countryCodeOf(response.bodyText());
    // A reply without a readable country keeps the previous countryCode and does not stop the
    // sign-up: a 200 status is enough to go on.
    if (!country.empty()) gc->countryCode = country;
    if (pendingLoginOption == "playAsGuest") {
        // Cleared before connecting, so one press of play leads to one sign-up.
        pendingLoginOption = "";
        // The mode is stored before the server has accepted the guest. From here on the back key
        // takes the "Guest" branch of onKeyReleased, and the next start-up comes straight to this
        // screen.
        gc->setStringForKey(SettingsKey::kConnectAs, "Guest");
        SEngineIO* io = SEngineIO::getInstance();
        // A sign-up that outlived its screen (the guest went back while it ran) may still hold
        // the connection, and a guest sign-up on it would do nothing: close it first. That
        // disconnection is this screen's own, not a reason to leave.
        if (io->isUserConnected()) {
            // The flag covers just the time of the call: a disconnection reported from inside
            // disConnectUser is ignored by onDisconnectUser, while a later one still leaves the
            // screen.
            _closingOldConnection = true;
            io->disConnectUser();
            _closingOldConnection = false;
        }
        io->connectAsGuest(gc->getStringForKey(SettingsKey::kGuestName, ""), "-");
    } else if (pendingLoginOption == "playAsFB") {
        gc->setStringForKey(SettingsKey::kConnectAs, "Fb");
    }
}

// Handles the sign-up reply: 1 is a refusal and opens the popup, 0 is a success and opens the
// lobby, and other codes change nothing here.
void MenuProfile::onConnect(int code, rapidjson::Document& document) {
    if (code == 1) {
        hideLoadingLayer();
        const SignupRefusal refusal = SignupRefusal::read(document);
        // Either reason gives the banned form of the popup: isBan 0 with isCountryDeny true still
        // passes true.
        openUpdatePopup(refusal.msg, refusal.isBan == 1 || refusal.isCountryDeny);
        return;
    }
    if (code != 0) return;
    // The reply is stored before the lobby is created, so its data is already in the controller
    // when that scene is built.
    SignupReply::store(*GameController::getInstance(), document, SignupReply::Kind::Guest);
    stopAllActions();
    unscheduleAllCallbacks();
    hideLoadingLayer();
    // Released before the scene change, so later network events do not reach a screen that is on
    // its way out.
    removeAllListener();
    GameController::getInstance()->createScene(GameController::kLobby, 0);
}

void MenuProfile::createUpdateLayer() {
    // One callback serves all the popup's buttons; updatePopupOption tells them apart by node
    // name. The three button members point into the popup and are not created separately.
    updatePopup = UpdatePopup::create([this](engine::Ref* sender) { updatePopupOption(sender); });
    updateNowButton = updatePopup->updateNowButton;
    updateLaterButton = updatePopup->updateLaterButton;
    banButton = updatePopup->banButton;
    addChild(updatePopup, 10);
}

void MenuProfile::openUpdatePopup(const std::string& message, bool banned) {
    engine::log("profile: update popup (banned %d)", banned ? 1 : 0);
    // Raising the flag makes isBusy true, which blocks the play and back buttons, and makes
    // onKeyReleased return early. The popup has to exist already, so createUpdateLayer must run
    // before any network reply can arrive.
    isUpdatePopupShown = true;
    if (nameBox) nameBox->setEnabled(false);
    updatePopup->open(dimLayer);
    updatePopup->showRefusal(message, banned);
}

void MenuProfile::updatePopupOption(engine::Ref* sender) {
    if (!isUpdatePopupShown) return;
    GameController* gc = GameController::getInstance();
    const std::string name = senderName(sender);
    if (name == "ok") {
        gc->playSFX("sfx_btn_press.mp3");
        SEngineIO::getInstance()->disConnectUser();
        isUpdatePopupShown = false;
        if (nameBox) nameBox->setEnabled(true);
        updatePopup->close(dimLayer);
        gc->getExtras()->openAppStore();
    } else if (name == "cancle" || name == "ban") {
        // The disconnection callback then leaves for the login-mode screen.
        gc->playSFX("sfx_btn_press.mp3");
        // The popup stays open and its flag stays set, so the screen remains blocked until the
        // disconnection callback replaces it.
        SEngineIO::getInstance()->disConnectUser();
    }
}

void MenuProfile::backBtnCallBack(engine::Ref* /*sender*/) {
    if (isBusy()) return;
    GameController::getInstance()->playSFX("sfx_btn_press.mp3");
    leaveToLoginMode();
}

void MenuProfile::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    using Key = engine::EventKeyboard::KeyCode;
    // The back key is stopped before the popup check, so it is consumed here even when the open
    // popup makes this screen ignore it.
    if (key == Key::KEY_BACK) event->stopPropagation();
    if (key != Key::KEY_BACK && key != Key::KEY_BACKSPACE) return;
    // Unlike the back button, the keys are not blocked by the loading layer. A guest can therefore
    // leave during a running sign-up, which is how a connection can outlive its screen.
    if (isUpdatePopupShown) return;
    // Backspace belongs to the name while it is being typed.
    if (key == Key::KEY_BACKSPACE && nameBox && nameBox->isEditing()) return;
    GameController* gc = GameController::getInstance();
    // Any stored mode but "Guest", the empty string included, goes this way and ends a Facebook
    // session if there is one.
    if (gc->getStringForKey(SettingsKey::kConnectAs, "") != "Guest") {
        removeAllListener();
        unscheduleAllCallbacks();
        if (FacebookPlugin::isLoggedIn()) FacebookPlugin::logout();
        gc->createScene(GameController::kLoginMode, 0);
    } else {
        stopAllActions();
        unscheduleAllCallbacks();
        removeAllListener();
        // The next start-up shows the login choice again.
        gc->setStringForKey(SettingsKey::kConnectAs, "");
        gc->createScene(GameController::kLoginMode, 0);
    }
}

void MenuProfile::createAllListener() {
    // The slots hold lambdas that capture this, so each way out of the screen releases them before
    // creating the next scene.
    _slots.take(&SEngineIO::signupListener,
                [this](int code, rapidjson::Document& document) { onConnect(code, document); });
    _slots.take(&SEngineIO::disconnectUserListener, [this](int code) { onDisconnectUser(code); });
    _slots.take(&SEngineIO::photoUploadedListener,
                [this](int code, std::string id) { onPhotoUploaded(code, id); });
    _slots.take(&SEngineIO::internetOffListener, [this](int code) { onInternetOff(code); });
    _slots.take(&SEngineIO::receivedErrorListener, [this](int code) { onReceivedError(code); });

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    // This listener and the touch listener are registered on the layer itself and are not part of
    // _slots, so removeAllListener leaves them in place.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void MenuProfile::removeAllListener() {
    _slots.release();
}

void MenuProfile::leaveToLoginMode() {
    removeAllListener();
    GameController::getInstance()->createScene(GameController::kLoginMode, 0);
}

void MenuProfile::onDisconnectUser(int code) {
    engine::log("profile: disconnected (code %d)", code);
    // Only code 0 leaves, and only when the disconnection is not the one made while closing an old
    // connection; other codes are just logged.
    if (code == 0 && !_closingOldConnection) leaveToLoginMode();
}

void MenuProfile::onInternetOff(int code) {
    engine::log("profile: connection lost (code %d)", code);
    // The check covers an event that arrives while the button pointer is still null.
    if (playButton) playButton->setEnabled(true);
    leaveToLoginMode();
}

void MenuProfile::onReceivedError(int code) {
    engine::log("profile: server connection error (code %d)", code);
    if (playButton) playButton->setEnabled(true);
    leaveToLoginMode();
}

void MenuProfile::onPhotoUploaded(int code, std::string senderId) {
    // The result is only logged; neither the screen nor the sign-up depends on it.
    engine::log("profile: photo upload finished with %d for %s", code, senderId.c_str());
}
