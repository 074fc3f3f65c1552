// The banners of friends: an invitation to play, a friend coming online or going offline.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "net/detail/JsonRead.h"
#include "screens/entry/Notification.h"
#include "table/GamePlay.h"
#include "table/rules/NameFormat.h"

namespace {
// Shows news of friends as banners sliding across the screen. The two handlers drop notices that
// don't apply, build a one-line text around a shortened name and hand it to showNotice, which adds
// the banner and plays its sound. Each banner runs its own action sequence and removes itself at
// the end, so nothing here keeps track of it.
constexpr int kNoticeZ = 1000;
constexpr float kSlideTime = 1;
constexpr float kShowTime = 1.5f;

std::string noticeName(const std::string& name) {
    return cutName(name, 12, 13, "...");
}

void showNotice(engine::Node* screen, const std::string& text) {
    // The banner becomes a sibling of the table when the table has a parent, and its child
    // otherwise.
    engine::Node* scene = screen->getParent() ? screen->getParent() : screen;
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    Notification* banner = Notification::create(1, text);
    banner->setName("notice");
    scene->addChild(banner, kNoticeZ);
    GameController::getInstance()->playSFX("sfx_notification.mp3");
    // One second in, 1.5 seconds at rest and one second out: the banner is gone after 3.5 seconds.
    banner->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideTime, engine::Vec2(window.width, 0)),
        engine::DelayTime::create(kShowTime),
        engine::MoveTo::create(kSlideTime, engine::Vec2(2 * window.width, 0)),
        engine::RemoveSelf::create(), nullptr));
}
}  // namespace

void GamePlay::onFriendRequest(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    GameController* gc = GameController::getInstance();
    const json::Value* data = json::member(document, "data");
    // A request meant for another user id than the one stored on this device is ignored.
    if (json::asString(json::member(data, "receiverId")) !=
        gc->getStringForKey(SettingsKey::kUserId, "")) {
        return;
    }
    const std::string senderId = json::asString(json::member(data, "senderId"));
    // A sender missing from the friend list is named as the server names it.
    std::string name = json::asString(json::member(data, "un"));
    for (const Friends& friendRecord : gc->friendsData) {
        if (friendRecord.userId == senderId) name = friendRecord.name;
    }
    showNotice(this, noticeName(name) + " invite to play with him.");
}

void GamePlay::onOnlineFriendNotification(int status, std::string name, std::string, int online) {
    // -1: the server's notice carried nobody.
    if (status != 0 || online < 0) return;
    // By now online is 0 or more: 0 reads as offline, anything above as online.
    showNotice(this, noticeName(name) + (online ? " is online" : " is offline"));
}
