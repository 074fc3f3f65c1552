// The overlay state machine: setGameState runs the entry actions of the new state, and
// updateGame, which serves both the start countdown and the open invite overlay.

#include <map>

#include "app/GameController.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "table/GamePlay.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/DealerTipOverlay.h"
#include "table/overlays/GiftOverlay.h"
#include "table/overlays/InviteOverlay.h"
#include "table/overlays/LeaveOptionsOverlay.h"
#include "table/overlays/LevelUpOverlay.h"
#include "table/overlays/LowChipsOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "table/overlays/SettingsOverlay.h"
#include "table/overlays/TableInfoOverlay.h"

namespace {

// enterInvite and enterCloseInvite must use the same key, or the watch would not be stopped.
constexpr const char* kInviteWatchKey = "inviteWatch";
// Gives a name to the bool argument of open. Chat, profile and invite pass its opposite.
constexpr bool kGrow = true;

using EntryAction = void (*)(GamePlay& table);

// Returning to the table closes whichever of the seven listed overlays is open, so a caller need
// not know which one it was. The invite overlay is not among them: it is closed through
// kCloseInvite.
void enterTable(GamePlay& t) {
    GamePlay::Overlays& o = t.overlays;
    for (TableOverlay* layer : std::initializer_list<TableOverlay*>{
             o.settings, o.leave, o.gift, o.chat, o.tip, o.profile, o.info}) {
        layer->setVisible(false);
    }
    o.chat->clearHistory();
    o.profile->hideCards();
    for (TableOverlay* panel :
         std::initializer_list<TableOverlay*>{o.settings, o.gift, o.tip, o.info}) {
        panel->foldPanel();
    }
}

void enterLeaveOptions(GamePlay& t) {
    t.overlays.leave->open(kGrow);
    t.overlays.leave->enableOffered();
}

void enterInvite(GamePlay& t) {
    GameController::getInstance()->setAnalyticsOperation("Invite_Friends");
    t.overlays.invite->open(!kGrow);
    // The callback lets updateGame follow the ticked friends while the overlay is open. The state
    // is stored right after this action, so the later ticks find kInvite.
    t.schedule([&t](float dt) { t.updateGame(dt); }, kInviteWatchKey);
}

void enterCloseInvite(GamePlay& t) {
    t.overlays.invite->close();
    // Needed because the state becomes kTable next: a watch left running would enter the countdown
    // half of updateGame and change the waiting text.
    t.unschedule(kInviteWatchKey);
}

void enterLowChips(GamePlay& t) {
    GameController::getInstance()->isLowChips = true;
    t.overlays.lowChips->open(kGrow);
}

// The map is built once, on the first call. A state without an entry is allowed and merely changes
// the stored value.
const std::map<int, EntryAction>& entryActions() {
    static const std::map<int, EntryAction> actions = {
        {GamePlay::kTable, enterTable},
        {GamePlay::kChat,
         [](GamePlay& t) {
             GameController::getInstance()->setAnalyticsOperation("Chat");
             t.overlays.chat->showHistory(t.social.chatTexts, t.social.chatFlags);
             t.overlays.chat->open(!kGrow);
         }},
        {GamePlay::kProfile, [](GamePlay& t) { t.overlays.profile->open(!kGrow); }},
        {GamePlay::kLeaveOptions, enterLeaveOptions},
        {GamePlay::kSwitchingRoom, [](GamePlay& t) { t.removeSeats(); }},
        {GamePlay::kInvite, enterInvite},
        {GamePlay::kCloseInvite, enterCloseInvite},
        {GamePlay::kDealerTip, [](GamePlay& t) { t.overlays.tip->open(kGrow); }},
        {GamePlay::kTableInfo, [](GamePlay& t) { t.overlays.info->open(kGrow); }},
        {GamePlay::kGifts, [](GamePlay& t) { t.overlays.gift->open(kGrow); }},
        {GamePlay::kSettings, [](GamePlay& t) { t.overlays.settings->open(kGrow); }},
        {GamePlay::kLevelUp, [](GamePlay& t) { t.overlays.levelUp->open(kGrow); }},
        {GamePlay::kLowChips, enterLowChips},
    };
    return actions;
}

}  // namespace

// Asking for the current state does nothing, so an entry action cannot be repeated without passing
// through another state. The action runs before the new value is stored: it still sees the old
// state, and a state set from inside it would be overwritten afterwards.
void GamePlay::setGameState(int next) {
    if (next == state.gameState) return;
    const auto found = entryActions().find(next);
    if (found != entryActions().end()) found->second(*this);
    // Closing the invite overlay is a way back to the table, not a state of its own.
    state.gameState = next == kCloseInvite ? kTable : next;
}

void GamePlay::updateGame(float /*dt*/) {
    if (state.gameState == kInvite) {
        const int checked = overlays.invite->checkedCount();
        // Sending needs one to four ticked friends: 0 and 5 both disable the button.
        overlays.invite->setSendEnabled(checked >= 1 && checked <= 4);
        return;
    }
    setWaitingText("game starts in.. " + std::to_string(state.countdown));
    nodes.waitingLabel->setVisible(true);
    nodes.bootPanel->setVisible(false);
    // Lowered after the text is set, so a countdown of 5 shows 5 on this tick and 4 on the next.
    --state.countdown;
}
