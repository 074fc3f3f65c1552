/*
 * Shows a one-button congratulation on the shared board panel, with the bonus written into its
 * text once, at construction. The title picture hangs on the overlay itself and is placed in
 * screen coordinates, while the text and the button are children of the panel and use its
 * coordinates.
 */
#include "lobby/overlays/RewardedBonusPopup.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/BoardPanel.h"

RewardedBonusPopup* RewardedBonusPopup::create(int bonusChips, const ButtonCallback& onOk) {
    auto* popup = new RewardedBonusPopup(bonusChips, onOk);
    popup->autorelease();
    return popup;
}

RewardedBonusPopup::RewardedBonusPopup(int bonusChips, const ButtonCallback& onOk)
    : LobbyOverlay(false) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = addBoardPanel(this);
    const engine::Size size = panel->getContentSize();

    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("REWARD-BONUS.png");
    title->setPosition(visible.width / 2, visible.height / 2 + 300);
    // As a sibling of the panel, the title does not follow when the panel alone is moved or
    // scaled.
    addChild(title);

    engine::Label* text = engine::Label::createWithSystemFont(
        "CONGRATS! YOU EARNED REWARD BONUS OF ₹" + std::to_string(bonusChips), "arial", 35,
        engine::Size(650, 200), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    text->setName("message");
    text->enableBold();
    // With the left-middle anchor, x = 90 is the box's left edge, not its centre.
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setPosition(90, size.height / 2 + 50);
    panel->addChild(text);

    okButton = frameButton("ok_button.png", onOk);
    okButton->setName("ok_button");
    okButton->setPosition(size.width / 2, 100);
    addPanelMenu(panel)->addChild(okButton);
}
