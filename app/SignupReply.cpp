/*
 * Reads both outcomes of a sign-up: store() spreads an accepted reply over the controller's fields
 * and the settings, and SignupRefusal::read extracts the reason of a refused one. store() empties
 * the lists first, then takes what "data" offers, and writes the user id last in every case. A
 * reply without an id thus wipes the id of an earlier login.
 */
#include "app/SignupReply.h"

#include <algorithm>
#include <iterator>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "net/detail/JsonRead.h"

namespace SignupReply {

namespace {

// Only the keys that get a card are written: a list of two sets the first two and leaves the third
// as it was, and an empty list changes none of them, even for a guest.
void storeBestHand(GameController& gc, const json::Value* data, Kind kind) {
    const json::Value* hcard = json::member(data, "hcard");
    if (hcard && hcard->IsArray()) {
        const std::vector<std::string> cards = json::asStringArray(hcard);
        // Bounds the loop on both sides, so a list of five cards cannot run past the three keys.
        const size_t named = std::min(cards.size(), std::size(SettingsKey::kHighCards));
        for (size_t i = 0; i < named; ++i)
            gc.setStringForKey(SettingsKey::kHighCards[i], cards[i]);
    } else if (kind == Kind::Guest) {
        for (const char* key : SettingsKey::kHighCards)
            gc.setStringForKey(key, "");
    }
    if (hcard && kind == Kind::Facebook) gc.setStringForKey(SettingsKey::kHighCard, "");
}

// A field missing from "dbInfo" keeps its stored value, as does the whole bonus when "dbInfo" is
// not an object.
void storeDailyBonus(GameController& gc, const json::Value* dbInfo) {
    if (!dbInfo || !dbInfo->IsObject()) return;
    const std::pair<const char*, const char*> fields[] = {{"isdb", SettingsKey::kIsBonus},
                                                          {"day", SettingsKey::kCurrentDay},
                                                          {"bonus", SettingsKey::kCurrentDayChips}};
    for (const auto& [name, key] : fields) {
        if (const json::Value* value = json::member(dbInfo, name))
            gc.setIntegerForKey(key, json::asInt(value));
    }
}

}  // namespace

void store(GameController& gc, const rapidjson::Value& reply, Kind kind) {
    // Cleared before "data" is looked at, so even a reply without it leaves no lists from an
    // earlier sign-up.
    gc.giftNames.clear();
    gc.giftPrices.clear();
    gc.tableBuyIns.clear();
    gc.dailyBonusChips.clear();
    gc.privateBuyIns.clear();
    std::string userId;
    const json::Value* data = json::member(reply, "data");
    if (data && data->IsObject()) {
        storeBestHand(gc, data, kind);
        json::read(*data, "ukey", gc.userKey);
        json::read(*data, "IS_DELETE_ON", gc.isDeleteOn);
        json::read(*data, "REWARD_VIDEO_TIME_IN_MINUTES", gc.rewardVideoTimeInMinutes);
        json::read(*data, "REWARD_VIDEO_BONUS_CHIPS", gc.rewardVideoBonusChips);
        // The percentage is tied to the level: "clp" without "cli" is ignored, and "cli" without
        // "clp" keeps the old percentage.
        if (const json::Value* level = json::member(data, "cli")) {
            gc.setIntegerForKey(SettingsKey::kMyLevel, json::asInt(level));
            if (const json::Value* percentage = json::member(data, "clp"))
                gc.setFloatForKey(SettingsKey::kMyPercentage,
                                  static_cast<float>(json::asDouble(percentage)));
        }
        if (const json::Value* id = json::member(data, "_id")) {
            userId = json::asString(id);
            storeDailyBonus(gc, json::member(data, "dbInfo"));
            gc.tableBuyIns = json::asIntArray(json::member(data, "TBUYI"));
            gc.dailyBonusChips = json::asIntArray(json::member(data, "DBS"));
            gc.privateBuyIns = json::asIntArray(json::member(data, "PBUYI"));
        }
    }
    gc.setStringForKey(SettingsKey::kUserId, userId);
}

}  // namespace SignupReply

SignupRefusal SignupRefusal::read(const rapidjson::Value& reply) {
    SignupRefusal refusal;
    const json::Value* data = json::member(reply, "data");
    // The presence of "isBan" decides, not its value. With isBan 0 and isCountryDeny true in the
    // reply, isCountryDeny stays false here.
    if (const json::Value* isBan = json::member(data, "isBan"))
        refusal.isBan = json::asInt(isBan);
    else
        refusal.isCountryDeny = json::asBool(json::member(data, "isCountryDeny"));
    json::read(reply, "msg", refusal.msg);
    return refusal;
}
