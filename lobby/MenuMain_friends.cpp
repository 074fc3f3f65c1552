// The player's friends: their ids from the server, each friend's user information, the list
// sorted by chips and the polling that follows; the online and offline toast; the gift
// catalogue kept for the table.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Scheduler.h"
#include "engine/services/Log.h"
#include "lobby/FriendList.h"
#include "lobby/GiftCatalogue.h"
#include "lobby/MenuMain.h"
#include "lobby/PlayerName.h"
#include "net/detail/JsonRead.h"
#include "screens/entry/Notification.h"

namespace {
// The first check for invitations comes 1 s after the friend list is complete, the following ones
// every 10 s.
constexpr float kPollInterval = 10.0f;
constexpr float kFirstPoll = 1.0f;
constexpr int kToastZ = 1000;
constexpr float kToastSlide = 1.0f;
constexpr float kToastStay = 1.5f;
}  // namespace

// Starts a round of requests that onFriendUserInfo finishes by counting the replies. An error is
// logged but not treated separately: what matters is whether ids arrived.
void MenuMain::onGetFriendInfo(int error, std::vector<std::string> ids) {
    GameController* gc = GameController::getInstance();
    engine::log("lobby: %zu friend ids received (%d)", ids.size(), error);
    // With no friends no user information will come back to trigger the building, so the lists are
    // created right away. The code below then just empties the stored friends and asks for
    // nothing.
    if (ids.empty()) {
        createLeaderBoard();
        createRecNotificationScroll();
    }
    // Reset before the first request goes out, because the replies are counted against the new
    // number of ids.
    state.friendInfoCount = 0;
    gc->friendsData.clear();
    // Every reply names all friends again: kept once each, so each friend is asked once.
    gc->friendIds = friendList::distinctIds(ids);
    for (const std::string& id : gc->friendIds)
        SEngineIO::getInstance()->getUserInfo(id);
}

void MenuMain::onFriendUserInfo(const SEngineIO::userData& data) {
    GameController* gc = GameController::getInstance();
    // User information can arrive for someone who isn't a friend; counting it would complete the
    // list too early.
    if (!friendList::contains(gc->friendIds, data.userId)) return;
    // Counted before the check of the previous scene, so the total is reached even when no record
    // is stored.
    ++state.friendInfoCount;
    if (gc->previousScene != GameController::kTable) {
        Friends record(data.userId, data.userName);
        record.pushId = data.pushId;
        record.chips = data.chips;
        gc->friendsData.push_back(record);
    }
    // With three friends the first two replies stop here and the third goes on to sort the list
    // and start polling.
    if (state.friendInfoCount != static_cast<int>(gc->friendIds.size())) return;
    friendList::sortByChips(gc->friendsData);
    createRecNotificationScroll();
    engine::log("lobby: %zu friends known; polling for invitations", gc->friendsData.size());
    // A later round of friend information would otherwise meet a polling that is already running
    // under this name.
    unschedule("checkNotification");
    schedule([this](float dt) { checkNotification(dt); }, kPollInterval,
             engine::Scheduler::REPEAT_FOREVER, kFirstPoll, "checkNotification");
}

void MenuMain::onOnlineFriendNotification(int error, std::string name, std::string, int online) {
    if (error != 0) return;
    const std::string who = shortFriendName(name);
    showFriendToast(online != 0 ? who + " is online" : who + " is offline");
}

// The toast takes 1 s to slide in, stays 1.5 s and slides out to the right in 1 s, then removes
// itself, so nobody has to keep a pointer to it. It sets no state flag and doesn't affect the back
// key.
void MenuMain::showFriendToast(const std::string& text) {
    const float W = state.visibleSize.width;
    Notification* toast = Notification::create(1, text);
    addChild(toast, kToastZ);
    toast->runAction(
        engine::Sequence::create(engine::MoveTo::create(kToastSlide, engine::Vec2(W, 0)),
                                 engine::DelayTime::create(kToastStay),
                                 engine::MoveTo::create(kToastSlide, engine::Vec2(2 * W, 0)),
                                 engine::RemoveSelf::create(), nullptr));
    GameController::getInstance()->playSFX("sfx_notification.mp3");
}

void MenuMain::onGiftInfo(int error, SEngineIO::Document& document) {
    const json::Value* data = json::member(document, "data");
    // On an error or a reply without "data" the catalogue already held is kept.
    if (error != 0 || !data) return;
    GameController* gc = GameController::getInstance();
    GiftCatalogue catalogue = readGiftCatalogue(*data);  // null: an empty catalogue
    // Names, prices and addresses come from one reply and are replaced together, so they can't mix
    // two catalogues.
    gc->giftNames = std::move(catalogue.names);
    gc->giftPrices = std::move(catalogue.prices);
    gc->giftImageUrls = std::move(catalogue.imageUrls);
    // Files noted for the previous catalogue don't belong to the new entries.
    gc->giftImageFiles.clear();
    engine::log("lobby: %zu gifts in the catalogue", gc->giftNames.size());
}
