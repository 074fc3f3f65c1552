/*
 * Lays out the row of betting buttons around the middle of the window and wires each to its own
 * callback. The constructor builds everything once; afterwards only visibility, enabled state,
 * stake text and the panel's resting height change. Deciding when to show a button or what stake
 * to print is left to the caller, who reaches the buttons through the accessors.
 */
#include "table/overlays/BettingPanel.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {
constexpr int kPlateZ = 20;
constexpr uint8_t kDisabledOpacity = 150;

engine::MenuItemSprite* rowButton(const char* name, float x, float y,
                                  const ButtonCallback& callback) {
    engine::MenuItemSprite* button = frameButton(std::string(name) + ".png", callback);
    button->setName(name);
    button->setPosition(x, y);
    return button;
}
}  // namespace

BettingPanel* BettingPanel::create(const Callbacks& callbacks) {
    auto* panel = new BettingPanel(callbacks);
    panel->autorelease();
    return panel;
}

BettingPanel::BettingPanel(const Callbacks& callbacks) {
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    const float y = window.height / 2 - 330;
    // x walks along the row as it is built, so the order of these statements is the layout.
    // Measured from the window's middle the places are -490, -310, -170, 0 (plate), 170, 310 and
    // 490.
    float x = window.width / 2 - 490;
    _sideShow = rowButton("SIDE_SHOW_button", x, y, callbacks.sideShow);
    _pack = rowButton("pack", x += 180, y, callbacks.pack);
    _minus = rowButton("minus_chal", x += 140, y, callbacks.minus);
    _plate = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    _plate->setPosition(x += 170, y);
    addChild(_plate, kPlateZ);
    _stake = engine::Label::createWithSystemFont("₹5000", "arial", 30);
    _stake->setPosition(_plate->getContentSize().width / 2, _plate->getContentSize().height / 2);
    _plate->addChild(_stake);
    _plus = rowButton("plus_chal", x += 170, y, callbacks.plus);
    _blind = rowButton("blind", x += 140, y, callbacks.blind);
    // Takes x without a step: it lies exactly on blind, so only one of the two should be shown at
    // a time.
    _chaal = rowButton("chaal", x, y, callbacks.chaal);
    _show = rowButton("show_button", x += 180, y, callbacks.show);
    // The `::` is needed because the member showButton() hides the free function of that name.
    for (engine::MenuItemSprite* hidden : {_sideShow, _chaal, _show})
        ::showButton(hidden, false);

    engine::Menu* menu =
        engine::Menu::create(_sideShow, _pack, _minus, _plus, _blind, _chaal, _show);
    menu->setPosition(0, 0);
    addChild(menu);
}

// Wider windows rest higher: 16:9 (1.78) gives 15, 3:2 (1.5) gives -30 and 4:3 (1.33) gives -60.
float BettingPanel::turnY(float aspectRatio) {
    if (aspectRatio >= 1.75f) return 15;
    if (aspectRatio >= 1.48f) return -30;
    return -60;
}

void BettingPanel::slideIn() {
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    slideTo(turnY(window.width / window.height));
}

void BettingPanel::setButtonEnabled(engine::MenuItemSprite* button, bool enabled) {
    button->setEnabled(enabled);
    button->setOpacity(enabled ? 255 : kDisabledOpacity);
}

void BettingPanel::setStakeText(const std::string& text) {
    _stake->setString(text);
}
