/*
 * Builds a request bar with a text and two answer buttons on a layer that starts parked off
 * screen. The text is empty at first, so the owner sets it and then calls slideTo to bring the bar
 * in. The buttons are given just the callbacks; parking the layer after an answer is left to the
 * owner.
 */
#include "table/overlays/SideShowRequestOverlay.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

SideShowRequestOverlay* SideShowRequestOverlay::create(const ButtonCallback& onAccept,
                                                       const ButtonCallback& onDecline) {
    auto* overlay = new SideShowRequestOverlay(onAccept, onDecline);
    overlay->autorelease();
    return overlay;
}

SideShowRequestOverlay::SideShowRequestOverlay(const ButtonCallback& onAccept,
                                               const ButtonCallback& onDecline) {
    const engine::Size window = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("sideShowPanel.png");
    // Relative to the layer: while that is parked at -500 the panel stands at -450, and slideTo(0)
    // brings it to 50.
    panel->setPosition(window.width / 2, 50);
    addChild(panel);
    const engine::Size size = panel->getContentSize();
    _text = engine::Label::createWithTTF("", "ARJULIAN.ttf", 35);
    _text->setAnchorPoint(engine::Vec2(0, 0.5f));
    _text->setPosition(35, size.height / 2);
    panel->addChild(_text);

    engine::MenuItemSprite* accept = fileButton("checkbox1.png", onAccept);
    accept->setName("checkbox1");
    accept->setPosition(size.width - 130, size.height / 2);
    engine::MenuItemSprite* decline = frameButton("deny.png", onDecline);
    decline->setName("deny");
    // 80 to the right of accept: on a panel 700 wide the two stand at 570 and 650.
    decline->setPosition(size.width - 130 + 80, size.height / 2);
    engine::Menu* menu = engine::Menu::create(accept, decline);
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

void SideShowRequestOverlay::setText(const std::string& text) {
    _text->setString(text);
}
