/*
 * Builds the two columns of the chat once and then refills them on request. The history lives in
 * two deques that together form one list, oldest first: _unbuilt holds lines that are still plain
 * text, _bubbles the nodes of the newer ones. showHistory fills the first and moves a batch to the
 * second, and a scheduled callback moves the rest, batch by batch. Each change of either deque
 * ends in placeBubbles, which derives the scroll height and every bubble's height from the two
 * sizes.
 */
#include "table/overlays/ChatOverlay.h"

#include <algorithm>

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

namespace {
constexpr float kLineHeight = 80;
constexpr float kQuickListWidth = 500;
constexpr float kLineX = 165;
constexpr float kBubblePitch = 155;
constexpr float kBubbleTop = 50;
constexpr float kOwnBubbleX = 350;
constexpr float kOtherBubbleX = 200;
const engine::Size kBubbleSize(380, 100);
const engine::Color3B kBubbleTint(150, 150, 0);
const engine::Color3B kBarColour(255, 184, 0);
const char* const kBuildOlderKey = "buildOlderBubbles";

void styleList(engine::ScrollView* list) {
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setScrollBarColor(kBarColour);
    list->setScrollBarAutoHideEnabled(false);
}
}  // namespace

ChatOverlay* ChatOverlay::create(Handlers handlers) {
    auto* overlay = new ChatOverlay(std::move(handlers));
    overlay->autorelease();
    return overlay;
}

// The argument has been moved into _handlers, so the body and the column builders must read the
// member, not the parameter.
ChatOverlay::ChatOverlay(Handlers handlers)
    : TableOverlay("chatPanel.png", false), _handlers(std::move(handlers)) {
    const engine::Size size = panelSize();
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("game_chat.png");
    title->setPosition(size.width / 2, size.height + 40);
    panel()->addChild(title);
    addButton("close_icon", "close_icon.png", engine::Vec2(size.width - 10, size.height - 35),
              _handlers.onClose);
    buildQuickColumn();
    buildHistoryColumn();
}

void ChatOverlay::buildQuickColumn() {
    const engine::Size size = panelSize();
    _border = engine::Sprite::createWithSpriteFrameName("penalBoarder.png");
    _border->setPosition(size.width / 2 + 300, size.height / 2 - 8);
    panel()->addChild(_border, 1);
    const engine::Size border = _border->getContentSize();

    _quickList = engine::ScrollView::create();
    _quickList->setDirection(engine::ScrollView::Direction::VERTICAL);
    _quickList->setContentSize(engine::Size(border.width, border.height - 45));
    _quickList->setPosition(0, 10);
    _border->addChild(_quickList);

    // The box gets the address of the member's events, which lasts as long as the overlay; the
    // constructor's argument would be gone after construction.
    _addBox = createTextBox({"addPublicChat", engine::Size(330, 80), "add_new_pdm.png", "", 16,
                             engine::EditBox::KeyboardReturnType::DONE},
                            &_handlers.boxes);
    _addBox->setPosition(border.width / 2, border.height - 10);
    _border->addChild(_addBox, 2);
    // Lies exactly over the add box and one level above it, so it covers the box while visible.
    _addCover = engine::Sprite::createWithSpriteFrameName("add_new_pdm1.png");
    _addCover->setPosition(_addBox->getPosition());
    _border->addChild(_addCover, 3);
}

void ChatOverlay::buildHistoryColumn() {
    const engine::Size size = panelSize();
    _history = engine::ScrollView::create();
    styleList(_history);
    _history->setContentSize(engine::Size(600, size.height - 120));
    _history->setPosition(40, 100);
    panel()->addChild(_history, 1);

    engine::Scale9Sprite* field = engine::Scale9Sprite::create("chatMsg.png");
    field->setContentSize(engine::Size(550, 65));
    field->setPosition(320, size.height / 2 - 190);
    panel()->addChild(field, 1);
    _chatBox = createTextBox({"publicChat", engine::Size(520, 65), "chatMsgBlank.png",
                              "TYPE CHAT HERE", 22, engine::EditBox::KeyboardReturnType::SEND},
                             &_handlers.boxes);
    _chatBox->setPosition(field->getPosition());
    panel()->addChild(_chatBox, 2);
}

// Lines are placed from the top down, 80 apart. With three lines the inner height is 250, the line
// pictures sit at 155, 75 and -5, and their texts 40 higher at 195, 115 and 35. An empty list
// leaves just an empty menu.
void ChatOverlay::showQuickMessages(const std::vector<std::string>& lines) {
    // This also removes the menu of the previous call, so a new one is made below.
    _quickList->removeAllChildren();
    const float count = static_cast<float>(lines.size());
    _quickList->setInnerContainerSize(engine::Size(kQuickListWidth, kLineHeight * count + 10));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    _quickList->addChild(menu, 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const float y = kLineHeight * count - 85 - kLineHeight * i;
        engine::Sprite* line = engine::Sprite::createWithSpriteFrameName("chatLine.png");
        line->setPosition(kLineX, y);
        _quickList->addChild(line);
        auto* item = engine::MenuItemLabel::create(
            engine::Label::createWithTTF(lines[i], "ARJULIAN.ttf", 25), _handlers.onQuickMessage);
        // The tag is the index into `lines` of this call, so the receiver must look it up in the
        // same list.
        item->setTag(static_cast<int>(i));
        item->setName("quickMessage");
        item->setPosition(kLineX, y + 40);
        menu->addChild(item);
    }
    _quickList->jumpToTop();
}

// Starts from scratch, so it may be called again while an earlier history is still being built.
// With 20 texts, 12 to 19 become bubbles here, 4 to 11 in the next batch and 0 to 3 in the last.
void ChatOverlay::showHistory(const std::vector<std::string>& texts, const std::vector<int>& own) {
    clearHistory();
    // A 0 in `own` marks the local user's text; a text without an entry in a shorter `own` counts
    // as somebody else's.
    for (size_t i = 0; i < texts.size(); ++i)
        _unbuilt.push_back({texts[i], i < own.size() && own[i] == 0});
    buildOlderBubbles();
    _history->jumpToBottom();
    // Scheduled only if something is left, so a history of up to 8 lines needs no callback.
    if (!_unbuilt.empty())
        scheduleFromNextFrame([this](float) { buildOlderBubbles(); }, kBuildOlderKey);
}

// The callback is stopped first so that no batch of the old history is built later. _bubbles holds
// plain pointers, so it has to be emptied after the nodes are removed and before placeBubbles
// walks over it.
void ChatOverlay::clearHistory() {
    unschedule(kBuildOlderKey);
    _unbuilt.clear();
    for (engine::Node* bubble : _bubbles)
        _history->removeChild(bubble);
    _bubbles.clear();
    placeBubbles();
}

// Correct even while older lines are unbuilt: those all precede _bubbles, so its back is the end
// of the whole history.
void ChatOverlay::appendHistory(const std::string& text, bool own) {
    _bubbles.push_back(makeBubble(text, own));
    placeBubbles();
    _history->jumpToBottom();
}

void ChatOverlay::buildOlderBubbles() {
    for (size_t i = 0; i < kBubblesAFrame && !_unbuilt.empty(); ++i) {
        // Takes the newest unbuilt line and puts it before the oldest bubble, which keeps the two
        // deques in one continuous order. The line may be popped only after makeBubble has read
        // its text.
        _bubbles.push_front(makeBubble(_unbuilt.back().text, _unbuilt.back().own));
        _unbuilt.pop_back();
    }
    // The callback ends itself here. If dropOldestHistory took the last unbuilt line in the
    // meantime, the loop does nothing and this still stops it.
    if (_unbuilt.empty()) unschedule(kBuildOlderKey);
    placeBubbles();
}

// Sets only the horizontal place, by owner. The caller must put the node into _bubbles and call
// placeBubbles to give it its height.
engine::Node* ChatOverlay::makeBubble(const std::string& text, bool own) {
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create("chatMsg.png");
    bubble->setContentSize(kBubbleSize);
    bubble->setColor(kBubbleTint);
    bubble->setCascadeColorEnabled(false);  // the tint is the bubble's, not the text's
    bubble->setPositionX(own ? kOwnBubbleX : kOtherBubbleX);
    engine::Label* label = engine::Label::createWithTTF(
        text, "ARJULIAN.ttf", 30, engine::Size(kBubbleSize.width - 30, kBubbleSize.height - 15),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    label->setPosition(kBubbleSize.width / 2, kBubbleSize.height / 2);
    bubble->addChild(label);
    _history->addChild(bubble);
    return bubble;
}

// The oldest line is the front of _unbuilt as long as there is one, and only then the front of
// _bubbles. With both empty nothing is dropped.
void ChatOverlay::dropOldestHistory() {
    if (!_unbuilt.empty()) {
        _unbuilt.pop_front();
    } else if (!_bubbles.empty()) {
        _history->removeChild(_bubbles.front());
        _bubbles.pop_front();
    }
    placeBubbles();
}

// Whole history at a fixed pitch, oldest at the top; the lines still to build keep their place.
void ChatOverlay::placeBubbles() {
    // Ten lines need 1550, so with a lower window the oldest bubble sits at 1500 and the newest at
    // 1550 - 50 - 9 * 155 = 105. A history shorter than the window takes the window's height and
    // so hangs from its top. Moving a line from _unbuilt to _bubbles changes neither the total nor
    // any index, so bubbles already shown stay put while older ones appear.
    const float window = _history->getContentSize().height;
    const size_t lines = historySize();
    const float inner = std::max(window, kBubblePitch * lines);
    _history->setInnerContainerSize(engine::Size(_history->getContentSize().width, inner));
    for (size_t i = 0; i < _bubbles.size(); ++i)
        _bubbles[i]->setPositionY(inner - kBubbleTop - kBubblePitch * (_unbuilt.size() + i));
}
