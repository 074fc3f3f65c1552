/*
 * Builds the tip dialog once, in the constructor, and keeps no tip value of its own. All four
 * buttons share one callback, so the receiver has to tell them apart by their names. The amount is
 * just a label: a press does not change it here, and the receiver updates it through amount().
 */
#include "table/overlays/DealerTipOverlay.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"

DealerTipOverlay* DealerTipOverlay::create(const ButtonCallback& onOption) {
    auto* overlay = new DealerTipOverlay(onOption);
    overlay->autorelease();
    return overlay;
}

DealerTipOverlay::DealerTipOverlay(const ButtonCallback& onOption) {
    addCloseButton("TIP_BACK", onOption);
    const engine::Size size = panelSize();
    engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName("select_amount_text.png");
    caption->setPosition(size.width / 2 + 80, size.height - 70);
    panel()->addChild(caption, 1);
    _dealer = engine::Sprite::createWithSpriteFrameName("cardDelar1.png");
    _dealer->setPosition(size.width / 2 - 250, size.height / 2 + 50);
    panel()->addChild(_dealer, 1);
    // Centre of the amount row: minus and plus lie 150 to either side and the send button 130
    // below, so moving this point moves them all together.
    const engine::Vec2 plateAt(size.width / 2 + 80, size.height / 2);
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    plate->setPosition(plateAt);
    panel()->addChild(plate, 1);
    _amount = engine::Label::createWithSystemFont("₹500", "arial", 25);
    // The label is the plate's child, so its place is in the plate's own coordinates and half the
    // plate's size centres it.
    _amount->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    plate->addChild(_amount);
    _plus = addButton("TIP_PLUS", "plus_chal.png", plateAt + engine::Vec2(150, 0), onOption);
    _minus = addButton("TIP_MINUS", "minus_chal.png", plateAt - engine::Vec2(150, 0), onOption);
    addButton("TIP_SENT", "tip_button.png", plateAt - engine::Vec2(0, 130), onOption);
}
