/*
 * Builds the entry screens' popup and a version of it for refused sign-ups. The constructor lays
 * out panel, title, message and an empty menu, and addButton() then fills the menu. open() and
 * close() only animate the scale and switch the caller's dim layer, so the popup stays in the
 * scene and can be opened again. UpdatePopup creates its three buttons once and showRefusal()
 * chooses which of them can be seen.
 */
#include "screens/common/MessagePopup.h"

#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {
constexpr float kOpenSeconds = 0.2f;
constexpr int kScaleTag = 7;
}  // namespace

MessagePopup* MessagePopup::create(const std::string& message, float fontSize,
                                   engine::TextHAlignment alignment,
                                   const engine::Vec2& messageAt) {
    auto* popup = new MessagePopup(message, fontSize, alignment, messageAt);
    popup->autorelease();
    return popup;
}

MessagePopup::MessagePopup(const std::string& message, float fontSize,
                           engine::TextHAlignment alignment, const engine::Vec2& messageAt) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Grows from the middle of the screen, not from its corner.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    _panel = engine::Sprite::create("instructionPanel.png");
    _panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(_panel);
    // Kept for the callers of panelSize(), who place their buttons and message relative to the
    // panel.
    _panelSize = _panel->getContentSize();

    engine::Label* title = engine::Label::createWithTTF("zarnovi", "ARJULIAN.ttf", 28);
    title->setTextColor(engine::Color4B::WHITE);
    title->setPosition(_panelSize.width / 2, _panelSize.height - 33);
    _panel->addChild(title);

    _message =
        engine::Label::createWithTTF(message, "ARJULIAN.ttf", fontSize, engine::Size(520, 170),
                                     alignment, engine::TextVAlignment::TOP);
    _message->setPosition(messageAt);
    _panel->addChild(_message);

    _menu = engine::Menu::create();
    _menu->setPosition(0, 0);
    _panel->addChild(_menu);
    // Scale 0 is the closed state: the popup is in the scene but takes up no area until open() is
    // called.
    setScale(0);
}

engine::MenuItemSprite* MessagePopup::addButton(const std::string& name,
                                                const std::string& frameName,
                                                const engine::Vec2& at,
                                                const ButtonCallback& callback) {
    engine::MenuItemSprite* button = frameButton(frameName, callback);
    button->setName(name);
    button->setPosition(at);
    _menu->addChild(button);
    return button;
}

void MessagePopup::open(engine::Node* dim) {
    dim->setVisible(true);
    // A popup reopened within 0.2 seconds of closing is still shrinking. Both directions share one
    // tag, so the older action is stopped here and the new one goes on from the current scale.
    stopActionByTag(kScaleTag);
    engine::Action* grow = engine::ScaleTo::create(kOpenSeconds, 1);
    grow->setTag(kScaleTag);
    runAction(grow);
}

void MessagePopup::close(engine::Node* dim) {
    // The dim layer goes at once, while the panel still takes 0.2 seconds to shrink.
    dim->setVisible(false);
    stopActionByTag(kScaleTag);
    engine::Action* shrink = engine::ScaleTo::create(kOpenSeconds, 0);
    shrink->setTag(kScaleTag);
    runAction(shrink);
}

UpdatePopup* UpdatePopup::create(const ButtonCallback& onOption) {
    auto* popup = new UpdatePopup(onOption);
    popup->autorelease();
    return popup;
}

UpdatePopup::UpdatePopup(const ButtonCallback& onOption)
    : MessagePopup("update your version.", 30, engine::TextHAlignment::CENTER, engine::Vec2::ZERO) {
    const engine::Size p = panelSize();
    // The panel's size is known only after the base constructor has run, so the message is created
    // at zero and moved here.
    message()->setPosition(p.width / 2, p.height / 2 - 20);
    updateNowButton =
        addButton("ok", "updateNow.png", {p.width / 2 + 90, p.height / 2 - 90}, onOption);
    updateLaterButton =
        addButton("cancle", "updateLater.png", {p.width / 2 - 90, p.height / 2 - 90}, onOption);
    banButton = addButton("ban", "ok_button.png", {p.width / 2, p.height / 2 - 90}, onOption);
    // Starts in the update state, with the buttons 90 left and right of the middle; the one in the
    // middle is for a ban.
    showButton(banButton, false);
}

// Sets all three buttons on each call, so the popup can switch between update and ban in either
// direction.
void UpdatePopup::showRefusal(const std::string& text, bool banned) {
    message()->setString(text);
    showButton(updateNowButton, !banned);
    showButton(updateLaterButton, !banned);
    showButton(banButton, banned);
}
