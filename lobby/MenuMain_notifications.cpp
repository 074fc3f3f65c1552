// Invitations from friends: the polling, the list and the invitations button with its count,
// accepting (straight to the inviter's table) and declining (the row goes when the server
// confirms).

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "engine/ui/MenuItem.h"
#include "lobby/FriendList.h"
#include "lobby/MenuMain.h"
#include "lobby/PlayerName.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/NotificationListView.h"
#include "screens/common/Buttons.h"

namespace {
// Keeps the friends' invitations in step with the server and lets the player answer them. A poll
// asks for the list, the reply fills invitations, and the button, its count and the rows are drawn
// from that. A row's tag is its index into the parallel lists of invitations, so accepting and
// declining check it against the current count first. Accepting leaves for the table at once,
// while declining remembers the row in state.selectedNotification and waits for
// onDeleteNotification to remove it.
constexpr int kNotificationZ = 10;
constexpr const char* kClick = "sfx_btn_press.mp3";

// A sender that is not a node gives -1, which the callers reject with their row < 0 check.
int rowOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}
}  // namespace

void MenuMain::createRecNotificationScroll() {
    if (notificationLayer) return;  // built once; its rows are rebuilt with every reply
    notificationLayer = LobbyOverlay::create(false);
    addChild(notificationLayer, kNotificationZ);
    notificationView = NotificationListView::create(
        notificationLayer, {[this](engine::Ref* sender) { acceptNotification(sender); },
                            [this](engine::Ref* sender) { declineNotification(sender); },
                            [this](engine::Ref* sender) { backBtnCallBack(sender); }});
    // A reply may have come before the view existed, when updateNotificationScroll could set only
    // the button; its rows are filled in now.
    if (invitations.count() > 0) updateNotificationScroll(invitations.count());
}

// No new list is asked for while the player has it open, as a refill could change which invitation
// a row index means.
void MenuMain::checkNotification(float) {
    if (state.isNotificationOpen || !FacebookPlugin::isLoggedIn()) return;
    SEngineIO::getInstance()->getNotification();
}

// The error code is not looked at; the list is filled from whatever came with the reply.
void MenuMain::onGetNotification(int, std::vector<SEngineIO::notificationData> notifications) {
    GameController* gc = GameController::getInstance();
    invitations.fill(notifications, gc->getStringForKey(SettingsKey::kUserId, ""));
    const int count = invitations.count();
    if (count == 0) {
        showButton(invitationsButton, false);
        return;
    }
    engine::log("lobby: %d invitations waiting", count);
    invitationsCountLabel->setString(std::to_string(count));
    updateNotificationScroll(count);
}

// A count of 0 also closes the list and gives the lobby back to the player, then clears the rows
// below.
void MenuMain::updateNotificationScroll(int count) {
    showButton(invitationsButton, true);
    if (count == 0) {
        setLobbyActive(true);
        showButton(invitationsButton, false);
        state.isNotificationOpen = false;
        if (notificationLayer) notificationLayer->close();
    }
    if (!notificationView) return;
    const std::vector<Friends>& friends = GameController::getInstance()->friendsData;
    std::vector<std::string> names;
    // Bounded by both the given count and the invitations held, so that a larger count cannot read
    // past the lists.
    for (int i = 0; i < count && i < invitations.count(); ++i)
        names.push_back(
            shortFriendName(friendList::nameOf(friends, invitations.inviteSenderIds[i])));
    notificationView->showRows(names);
}

void MenuMain::requestBtnCallBack(engine::Ref*) {
    if (!state.isLobbyActive || state.isLoadingShown || !notificationLayer) return;
    GameController::getInstance()->playSFX(kClick);
    // Forgets the room of an earlier invitation; only acceptNotification stores one again.
    GameController::getInstance()->setStringForKey(SettingsKey::kNotificationRoomId, "");
    openOverlay(notificationLayer, state.isNotificationOpen);
}

void MenuMain::acceptNotification(engine::Ref* sender) {
    const int row = rowOf(sender);
    if (!state.isNotificationOpen || row < 0 || row >= invitations.count()) return;
    GameController* gc = GameController::getInstance();
    showLoadingLayer();
    gc->playSFX(kClick);
    // Keeps a second tap from accepting the same row again.
    if (auto* button = dynamic_cast<engine::MenuItemSprite*>(sender)) button->setEnabled(false);
    // The reply is not awaited: the slots are released below, so onDeleteNotification does not run
    // for an accepted invitation.
    SEngineIO::getInstance()->deleteNotification(invitations.inviteNotificationIds[row]);
    // Must be stored before createScene starts the table.
    gc->setStringForKey(SettingsKey::kNotificationRoomId, invitations.inviteRoomIds[row]);
    engine::log("lobby: invitation %d accepted", row + 1);
    removeAllListener();
    gc->setAnalyticsOperation("Accept_invitation");
    gc->createScene(GameController::kTable, 5);
}

void MenuMain::declineNotification(engine::Ref* sender) {
    const int row = rowOf(sender);
    if (!state.isNotificationOpen || row < 0 || row >= invitations.count()) return;
    showLoadingLayer();
    GameController::getInstance()->playSFX(kClick);
    // The reply carries only an error code, so the row has to be remembered here.
    state.selectedNotification = row;
    SEngineIO::getInstance()->deleteNotification(invitations.inviteNotificationIds[row]);
}

// The loading layer goes on failure too; the row then stays and can be declined again.
void MenuMain::onDeleteNotification(int error) {
    hideLoadingLayer();
    if (error != 0) {
        state.selectedNotification = -1;
        return;
    }
    // A value of -1 means that no decline is waiting, and the list is left as it is.
    if (state.selectedNotification != -1) invitations.removeAt(state.selectedNotification);
    const int count = invitations.count();
    engine::log("lobby: invitation deleted; %d left", count);
    invitationsCountLabel->setString(std::to_string(count));
    state.selectedNotification = -1;
    updateNotificationScroll(count);
}
