#include "table/overlays/ProfileCards.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

ProfileCards* ProfileCards::create(const ButtonCallback& onClose) {
    auto* overlay = new ProfileCards(onClose);
    overlay->autorelease();
    return overlay;
}

ProfileCards::ProfileCards(const ButtonCallback& onClose) : TableOverlay("") {
    for (int seat = 0; seat < kSeats; ++seat) {
        engine::Sprite* card = engine::Sprite::create("leadeboard_penal.png");
        card->setPosition(_window.width / 2, _window.height / 2);
        card->setVisible(false);
        addChild(card);
        const engine::Size size = card->getContentSize();

        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
        frame->setScale(1.5f);
        frame->setPosition(170, size.height - 170);
        card->addChild(frame, 1);
        _avatars[seat] = engine::Sprite::createWithSpriteFrameName("player_male.png");
        _avatars[seat]->setScale(1.5f);
        _avatars[seat]->setPosition(frame->getPosition());
        card->addChild(_avatars[seat]);
        _names[seat] = engine::Label::createWithTTF("", "ARJULIAN.ttf", 35);
        _names[seat]->setAnchorPoint(engine::Vec2(0, 0.5f));
        _names[seat]->setPosition(330, size.height - 110);
        card->addChild(_names[seat], 1);

        engine::MenuItemSprite* close = frameButton("close_icon.png", onClose);
        close->setName("close_icon");
        close->setPosition(size.width - 20, size.height - 35);
        engine::Menu* menu = engine::Menu::create(close);
        menu->setPosition(0, 0);
        card->addChild(menu, 2);
        _cards[seat] = card;
    }
}

void ProfileCards::showCard(int seat) {
    for (int i = 0; i < kSeats; ++i)
        _cards[i]->setVisible(i == seat);
}

void ProfileCards::hideCards() {
    showCard(-1);
}
