/*
 * Connects the controller to the network engine in both directions. startNetwork() hands over the
 * build settings and device identity, and setSEngineIOListener() puts the controller's handlers
 * into the engine's listener slots. A sign-up reply then reaches onConnect(), which either reports
 * the refusal or stores the profile and moves on to the lobby.
 */
#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "app/SignupReply.h"
#include "engine/services/Log.h"
#include "net/ListenerSlots.h"
#include "net/SEngineIO.h"

void GameController::startNetwork() {
    NetSettings settings;
    settings.serverHost = BuildSettings::gameServerHost();
    settings.serverPort = BuildSettings::gameServerPort();
    settings.protocol = BuildSettings::socketProtocol() == "EIO3"
                            ? engine::network::SIOProtocol::EIO3
                            : engine::network::SIOProtocol::EIO4;
    settings.wireKey = BuildSettings::wireKey();
    settings.hashPrefix = BuildSettings::hashPrefix();
    settings.hashSuffix = BuildSettings::hashSuffix();
    settings.appKey = BuildSettings::appKey();
    // getExtras() creates the host bridge if needed, so the platform's factory must be registered
    // before this point, or the default id is sent.
    settings.deviceId = getExtras()->getUniqueID();
    settings.version = getExtras()->getVersion();
    // A callback, not a copy: the country, push id and consent can still change after start-up,
    // and the engine gets their values at the time it asks.
    settings.signupFacts = [this] {
        return NetSettings::SignupFacts{countryCode, pushUserId,
                                        getIntegerForKey(SettingsKey::kIsConsent, 0)};
    };
    SEngineIO::start(std::move(settings));
}

namespace {
// The controller's own slots. It lives as long as the process, and so do they.
ListenerSlots& controllerSlots() {
    static ListenerSlots slots;
    return slots;
}
}  // namespace

void GameController::setSEngineIOListener(int reserved) {
    if (reserved != 0) return;
    ListenerSlots& slots = controllerSlots();
    // Taken afresh each time: screens overwrite some of them in between.
    slots.release();
    slots.take(&SEngineIO::signupListener,
               [this](int code, rapidjson::Document& document) { onConnect(code, document); });
    slots.take(&SEngineIO::photoUploadedListener,
               [this](int code, std::string senderId) { onPhotoUploaded(code, senderId); });
    // The handler receives a bare pointer borrowed from `texture`, so it must not keep it past the
    // call. The failure detail is dropped here.
    slots.take(&SEngineIO::photoDownloadedListener,
               [this](int code, std::string userId, SEngineIO::PhotoTexture texture,
                      SEngineIO::PhotoFailure) { onPhotoDownloaded(code, userId, texture.get()); });
    slots.take(&SEngineIO::sendNotificationListener,
               [this](int code) { onSendNotificationToFriend(code); });
    slots.take(
        &SEngineIO::getNotificationListener,
        [this](int code, std::vector<SEngineIO::notificationData>) { onGetNotification(code); });
    slots.take(&SEngineIO::deleteNotificationListener,
               [this](int code) { onDeleteNotification(code); });
}

void GameController::onConnect(int code, rapidjson::Document& document) {
    if (code != 0) {
        // Cleared before any screen reacts, so a refused sign-up leaves no earlier login kind
        // behind.
        setStringForKey(SettingsKey::kConnectAs, "");
        SignupRefusal refusal = SignupRefusal::read(document);
        // Only the login screen can show the ban and country flags; elsewhere the player gets the
        // message text alone.
        if (currentScene == kLoginMode) {
            showLoginModeUpdateLayer(refusal.msg, refusal.isBan, refusal.isCountryDeny);
        } else {
            // A refusal of a switch the lobby started: nothing else would tell the player.
            getExtras()->displayToastMessage(refusal.msg.empty() ? "Something went wrong..!"
                                                                 : refusal.msg);
        }
        return;
    }

    // The order matters: the profile and login kind are stored before the lobby is created, and
    // the loading layer is hidden while currentScene still names the login screen, since
    // createScene changes it.
    SignupReply::store(*this, document, SignupReply::Kind::Facebook);
    if (currentScene == kLoginMode) hideLoginModeLoadingLayer();
    setStringForKey(SettingsKey::kConnectAs, "Fb");
    createScene(kLobby, 0);
}

void GameController::onPhotoUploaded(int code, const std::string& senderId) {
    engine::log("GameController::onPhotoUploaded called resCode = %d, senderId : %s", code,
                senderId.c_str());
}

// This handler and the three below ignore their results, so a screen that needs one must take the
// slot itself, after setSEngineIOListener(0) has run.
void GameController::onPhotoDownloaded(int, const std::string&, engine::Texture2D*) {}

void GameController::onSendNotificationToFriend(int) {}

void GameController::onGetNotification(int) {}

void GameController::onDeleteNotification(int) {}
