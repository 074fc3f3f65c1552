// Inviting friends to the table: one invitation per checked friend through the server, and
// one push notification to all of them.

#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "app/SettingsKeys.h"
#include "engine/ui/CheckBox.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/overlays/InviteOverlay.h"
#include "table/rules/Invitation.h"

namespace {
constexpr int kMostInvited = 4;
}  // namespace

void GamePlay::inviteFrndOption(engine::Ref* sender) {
    if (state.gameState != kInvite) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX("sfx_btn_press.mp3");
    const std::string option = senderName(sender);
    if (option == "back") {
        setGameState(kCloseInvite);
        return;
    }
    if (option != "sendReq") return;
    const int checked = overlays.invite->checkedCount();
    if (checked < 1 || checked > kMostInvited) return;

    const std::string name = gc->getStringForKey(SettingsKey::kFacebookName, "");
    const std::string message =
        invitation::messageText(name, SEngineIO::getInstance()->currentRoom.roomId);
    const std::vector<engine::CheckBox*>& boxes = overlays.invite->boxes();
    std::vector<std::string> pushIds;
    // The rows are the friend list in its order; each row's own record names the friend.
    for (size_t i = 0; i < boxes.size() && i < gc->friendsData.size(); ++i) {
        if (!boxes[i]->isSelected()) continue;
        boxes[i]->setSelected(false);
        const Friends& invited = gc->friendsData[i];
        SEngineIO::getInstance()->sendNotificationToFriend(invited.userId, message);
        pushIds.push_back(invited.pushId);
    }
    PushPlugin::postNotification(
        invitation::pushBody(name, gc->getStringForKey(SettingsKey::kFacebookId, ""), pushIds));
}

void GamePlay::onSendNotificationToFriend(int status) {
    if (status == 0 && state.gameState == kInvite) setGameState(kCloseInvite);
}
