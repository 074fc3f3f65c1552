#include <rapidjson/document.h>

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/services/Log.h"
#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"

const std::vector<std::string>& GameController::facebookReadPermissions() {
    static const std::vector<std::string> permissions = {"public_profile", "email"};
    return permissions;
}

void GameController::setAnalyticsOperation(const std::string& name) {
    getExtras()->kochavaTracting(name);
}

void GameController::setAnalyticEnabled(bool enabled) {
    isAnalyticEnabled = enabled;
}

void GameController::onLogin(bool isLoggedIn, const std::string& message) {
    if (!isLoggedIn || message == "cancel") {
        setStringForKey(SettingsKey::kConnectAs, "");
        createScene(kLoginMode, 0);
    }
    // Sent in every case; after a failed login the plug-in answers it with nothing.
    FacebookPlugin::api("/me", "GET", {{"fields", "id,name"}}, "fbID");
}

void GameController::onAPI(const std::string& tag, const std::string& reply) {
    rapidjson::Document document;
    document.Parse(reply.c_str(), reply.size());
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("GameController::onAPI: the reply to \"%s\" is not a JSON object", tag.c_str());
        // Nothing to sign up with: back to a usable login screen rather than a stuck one.
        if (currentScene == kLoginMode) {
            setStringForKey(SettingsKey::kConnectAs, "");
            createScene(kLoginMode, 0);
        }
        return;
    }
    if (const json::Value* name = json::member(document, "name"))
        setStringForKey(SettingsKey::kFacebookName, json::asString(name));
    if (const json::Value* id = json::member(document, "id"))
        setStringForKey(SettingsKey::kFacebookId, json::asString(id));

    if (FacebookPlugin::isLoggedIn() && (currentScene == kLoginMode || currentScene == kLobby)) {
        // A reply without a name signs up with the name kept from an earlier reply.
        SEngineIO::getInstance()->connectAsFB(getFacebookName(), "-",
                                              FacebookPlugin::getAccessToken(), getFacebookID());
    }
}

void GameController::onIdsAvailable(const std::string& userId, const std::string&) {
    pushUserId = userId;
}
