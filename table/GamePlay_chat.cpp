// The table chat: ready-made and typed public messages, the history, private messages to a
// seat, and the seat bubbles of whoever talks.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/ui/EditBox.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/ChatOverlay.h"
#include "table/overlays/ProfileCards.h"
#include "table/rules/QuickMessages.h"

namespace {
constexpr const char* kButtonSound = "sfx_btn_press.mp3";
constexpr const char* kOwnPrefix = "you:\n";

GameController* gc() {
    return GameController::getInstance();
}

std::string deviceUserId() {
    return gc()->getStringForKey(SettingsKey::kUserId, "");
}

// The seat index of a user at the table, or -1.
int seatOfUser(const std::string& userId) {
    // Without this, an empty id could match a seat entry whose own id is empty.
    if (userId.empty()) return -1;
    const std::vector<SEngineIO::userInfo>& users = SEngineIO::getInstance()->seatUsers;
    for (size_t i = 0; i < users.size() && i < GamePlay::kSeats; ++i) {
        // The result is the position in the list, which callers use as an index into state.seats;
        // that is why the loop also stops at kSeats. userOnSeat goes by the recorded seat number
        // instead.
        if (users[i].isOccupied && users[i].userId == userId) return static_cast<int>(i);
    }
    return -1;
}

// The user on a seat, found by its seat number as the seat list records it.
const SEngineIO::userInfo* userOnSeat(int seatIndex) {
    // The pointer leads into the engine's own list, so use it right away and do not store it. Seat
    // numbers count from 1: index 0 looks for seat number 1. Null means nobody sits there.
    for (const SEngineIO::userInfo& user : SEngineIO::getInstance()->seatUsers) {
        if (user.isOccupied && user.seatNumber == seatIndex + 1) return &user;
    }
    return nullptr;
}
}  // namespace

// Rebuilds the ready-made messages from the stored count and lines, then shows them. A button's
// tag is later used as an index into this same list, so the list and the overlay must be refreshed
// together.
void GamePlay::loadQuickMessages() {
    const int count = gc()->getIntegerForKey(SettingsKey::kNoOfMsgAdded, 0);
    social.quickMessages = quick::messages(
        count, [](const std::string& key) { return gc()->getStringForKey(key.c_str(), ""); });
    overlays.chat->showQuickMessages(social.quickMessages);
}

void GamePlay::chatListCallBack(engine::Ref* sender) {
    if (state.gameState != kChat) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    // The tag indexes quickMessages, so anything outside the list is refused before it is used.
    if (!item || item->getTag() < 0 ||
        item->getTag() >= static_cast<int>(social.quickMessages.size())) {
        return;
    }
    const std::string text = social.quickMessages[item->getTag()];
    setGameState(kTable);
    SEngineIO::getInstance()->sendMsg(text);
    // The sender's own line is added here because onMsgRecive leaves the device user's messages
    // out of the history.
    updatechatHistory(kOwnPrefix + text, true);
}

// The cover over the add box gives way while the user types; editBoxReturn brings it back, even if
// nothing was entered.
void GamePlay::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box->getName() == "addPublicChat") overlays.chat->addCover()->setVisible(false);
}

// The send button of the profile card sends what the box holds, even when editing has not
// been ended with the return key.
void GamePlay::editBoxTextChanged(engine::EditBox* box) {
    if (box->getName() == "privateChat") social.pendingPrivateMessage = box->getText();
}

// One handler serves three boxes, told apart by name: a public message, a new ready-made message
// and a private message. The text is copied first because each branch empties its box.
void GamePlay::editBoxReturn(engine::EditBox* box) {
    const std::string name = box->getName();
    const std::string text = box->getText();
    if (name == "publicChat") {
        // An empty public message leaves the chat open and sends nothing.
        if (text.empty()) return;
        setGameState(kTable);
        SEngineIO::getInstance()->sendMsg(text);
        updatechatHistory(kOwnPrefix + text, true);
        box->setText("");
    } else if (name == "addPublicChat") {
        overlays.chat->addCover()->setVisible(true);
        box->setText("");
        if (!text.empty()) updateChatScroll(text);
    } else if (name == "privateChat") {
        // Kept after sending, because onSendPrivateMsgDone needs the text once the server confirms
        // it.
        social.pendingPrivateMessage = text;
        box->setText("");
        if (text.empty()) return;
        const SEngineIO::userInfo* receiver = userOnSeat(state.selectedSeat);
        setGameState(kTable);
        if (receiver) SEngineIO::getInstance()->sendPrivateMsg(receiver->userId, text);
    }
}

void GamePlay::updateChatScroll(std::string text) {
    // Stored lines are numbered from 1, so the new count is also the number of the new line: with
    // two stored, count becomes 3 and the text is saved under lineKey(3).
    const int count = gc()->getIntegerForKey(SettingsKey::kNoOfMsgAdded, 0) + 1;
    gc()->setIntegerForKey(SettingsKey::kNoOfMsgAdded, count);
    gc()->setStringForKey(quick::lineKey(count).c_str(), text);
    // The move has to come after the text is stored, since it leaves the string without dependable
    // content.
    social.quickMessages.push_back(std::move(text));
    overlays.chat->showQuickMessages(social.quickMessages);
}

// Texts and flags are parallel lists, with 0 for an own line and 1 for somebody else's, so every
// change must be made to both.
void GamePlay::updatechatHistory(const std::string& text, bool own) {
    social.chatTexts.push_back(text);
    social.chatFlags.push_back(own ? 0 : 1);
    // A closed chat has no bubbles; it builds them when it opens.
    const bool shown = overlays.chat->isVisible();
    if (shown) overlays.chat->appendHistory(text, own);
    // Each call adds one entry, so removing one is enough to get back to the limit.
    if (social.chatTexts.size() <= kChatHistoryLimit) return;
    social.chatTexts.erase(social.chatTexts.begin());
    social.chatFlags.erase(social.chatFlags.begin());
    // Only an open chat received the new bubble, so only then must its oldest one go too.
    if (shown) overlays.chat->dropOldestHistory();
}

// Sends what editBoxTextChanged or editBoxReturn last stored, not what the box holds now, which is
// why the box can be emptied first. If the seat has been vacated, the card still closes but
// nothing is sent.
void GamePlay::sendPrivateMsgCallBack(engine::Ref*) {
    if (state.gameState != kProfile || social.pendingPrivateMessage.empty()) return;
    gc()->playSFX(kButtonSound);
    overlays.profile->privateBox()->setText("");
    const SEngineIO::userInfo* receiver = userOnSeat(state.selectedSeat);
    setGameState(kTable);
    if (receiver)
        SEngineIO::getInstance()->sendPrivateMsg(receiver->userId, social.pendingPrivateMessage);
}

// The bubble appears over the sender's seat, the device user's own included, but only other
// people's messages enter the history here. A sender without a seat gets no bubble, yet the line
// is still recorded.
void GamePlay::onMsgRecive(int status, SEngineIO::userInfo sender, std::string text) {
    if (status != 0) return;
    const int index = seatOfUser(sender.userId);
    if (index >= 0 && state.seats[index]) state.seats[index]->displayChatMsg(text);
    if (sender.userId != deviceUserId()) updatechatHistory(sender.userName + ":\n" + text, false);
}

// Needs no test for the device's own user: the sender's copy of a private message is written by
// onSendPrivateMsgDone.
void GamePlay::onPrivateMsgRecive(int status, SEngineIO::userInfo sender, std::string text) {
    if (status != 0 || sender.userId.empty()) return;
    const int index = seatOfUser(sender.userId);
    if (index >= 0 && state.seats[index]) state.seats[index]->displayChatMsg(text);
    updatechatHistory(sender.userName + ":\n" + text, false);
}

// Unlike public messages, a private one shows up for its sender only after the server accepts it.
// Clearing the text at the end keeps a repeated confirmation from showing it twice.
void GamePlay::onSendPrivateMsgDone(int status) {
    if (status != 0 || social.pendingPrivateMessage.empty()) return;
    if (Player* local = localSeat()) local->displayChatMsg(social.pendingPrivateMessage);
    updatechatHistory(kOwnPrefix + social.pendingPrivateMessage, true);
    social.pendingPrivateMessage.clear();
}
