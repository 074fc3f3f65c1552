#include <cstdio>

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/detail/JsonRead.h"
#include "app/detail/SignupRefusal.h"
#include "engine/services/Log.h"
#include "net/ListenerSlots.h"
#include "net/SEngineIO.h"

using JsonRead::readInt;
using JsonRead::readText;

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
    slots.take(&SEngineIO::photoDownloadedListener,
               [this](int code, std::string userId, engine::Texture2D* texture) {
                   onPhotoDownloaded(code, userId, texture);
               });
    slots.take(&SEngineIO::sendNotificationListener,
               [this](int code) { onSendNotificationToFriend(code); });
    slots.take(
        &SEngineIO::getNotificationListener,
        [this](int code, std::vector<SEngineIO::notificationData>) { onGetNotification(code); });
    slots.take(&SEngineIO::deleteNotificationListener,
               [this](int code) { onDeleteNotification(code); });
}

SignupRefusal SignupRefusal::read(const rapidjson::Value& reply) {
    SignupRefusal refusal;
    const rapidjson::Value* data = JsonRead::member(reply, "data");
    if (data && data->IsObject()) {
        if (JsonRead::member(*data, "isBan"))
            readInt(*data, "isBan", refusal.isBan);
        else
            JsonRead::readBool(*data, "isCountryDeny", refusal.isCountryDeny);
    }
    readText(reply, "msg", refusal.msg);
    return refusal;
}

void GameController::onConnect(int code, rapidjson::Document& document) {
    if (code != 0) {
        setStringForKey("connectAs", "");
        SignupRefusal refusal = SignupRefusal::read(document);
        if (currentScene == kLoginMode) {
            showLoginModeUpdateLayer(refusal.msg, refusal.isBan, refusal.isCountryDeny);
        } else {
            // A refusal of a switch the lobby started: nothing else would tell the player.
            getExtras()->displayToastMessage(refusal.msg.empty() ? "Something went wrong..!"
                                                                 : refusal.msg);
        }
        return;
    }

    giftNames.clear();
    giftPrices.clear();
    std::vector<int> tbuyi;
    std::vector<int> dbs;
    std::vector<int> pbuyi;
    std::string userId;
    const rapidjson::Value* data = JsonRead::member(document, "data");
    if (data && data->IsObject()) {
        if (const rapidjson::Value* hcard = JsonRead::member(*data, "hcard")) {
            if (hcard->IsArray()) {
                for (rapidjson::SizeType i = 0; i < hcard->Size(); ++i) {
                    if (!(*hcard)[i].IsString()) continue;
                    char key[32];
                    std::snprintf(key, sizeof key, "HighCard%u", i + 1);
                    setStringForKey(key, (*hcard)[i].GetString());
                }
            }
            setStringForKey("HighCard", "");
        }
        readText(*data, "ukey", userKey);
        readInt(*data, "IS_DELETE_ON", isDeleteOn);
        readInt(*data, "REWARD_VIDEO_TIME_IN_MINUTES", rewardVideoTimeInMinutes);
        readInt(*data, "REWARD_VIDEO_BONUS_CHIPS", rewardVideoBonusChips);
        int level = 0;
        if (readInt(*data, "cli", level)) {
            setIntegerForKey("myLevel", level);
            double percentage = 0;
            if (JsonRead::readNumber(*data, "clp", percentage))
                setFloatForKey("myPercentage", static_cast<float>(percentage));
        }
        if (readText(*data, "_id", userId)) {
            const rapidjson::Value* dbInfo = JsonRead::member(*data, "dbInfo");
            if (dbInfo && dbInfo->IsObject()) {
                int value = 0;
                if (readInt(*dbInfo, "isdb", value)) setIntegerForKey("isBonus", value);
                if (readInt(*dbInfo, "day", value)) setIntegerForKey("currentDay", value);
                if (readInt(*dbInfo, "bonus", value)) setIntegerForKey("currentDayChips", value);
            }
            JsonRead::readIntArray(*data, "TBUYI", tbuyi);
            JsonRead::readIntArray(*data, "DBS", dbs);
            JsonRead::readIntArray(*data, "PBUYI", pbuyi);
        }
    }
    dailyBonusChips = dbs;
    tableBuyIns = tbuyi;
    privateBuyIns = pbuyi;
    if (currentScene == kLoginMode) hideLoginModeLoadingLayer();
    setStringForKey("connectAs", "Fb");
    setStringForKey("userID", userId);
    createScene(kLobby, 0);
}

void GameController::onPhotoUploaded(int code, const std::string& senderId) {
    engine::log("GameController::onPhotoUploaded called resCode = %d, senderId : %s", code,
                senderId.c_str());
}

void GameController::onPhotoDownloaded(int, const std::string&, engine::Texture2D*) {}

void GameController::onSendNotificationToFriend(int) {}

void GameController::onGetNotification(int) {}

void GameController::onDeleteNotification(int) {}
