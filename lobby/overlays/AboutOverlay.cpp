/*
 * Builds a static credits screen once, in the constructor: a nearly opaque colour layer, a board,
 * a close button, and a column of captions and logos. Closing is left to the callback the creator
 * hands in.
 */
#include "lobby/overlays/AboutOverlay.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/BoardPanel.h"

AboutOverlay* AboutOverlay::create(const ButtonCallback& onClose) {
    // Autoreleased, so the caller must add it to a parent or retain it before the pool is next
    // emptied.
    auto* overlay = new AboutOverlay(onClose);
    overlay->autorelease();
    return overlay;
}

AboutOverlay::AboutOverlay(const ButtonCallback& onClose) : LobbyOverlay(false) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float W = visible.width, H = visible.height;
    addChild(engine::LayerColor::create(engine::Color4B(80, 30, 2, 245)));
    engine::Sprite* panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(W / 2, H / 2 - 20);
    addChild(panel);
    setPanel(panel);

    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the close button's position counts from the layer's corner.
    menu->setPosition(0, 0);
    addChild(menu, 1);
    closeButton =
        addMenuButton(menu, "close_icon.png", "close_icon", engine::Vec2(W - 60, H - 60), onClose);

    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("aboutTitle.png");
    title->setPosition(W / 2, H / 2 + 300);
    addChild(title, 1);
    // The column hangs from the title, each step down being taken from `y`: the rows lie at H/2 +
    // 200, + 65, - 70 and - 220, so moving the title moves them all.
    float y = title->getPositionY() - 100;
    addText(this, "published & marketed by", 40, engine::Vec2(W / 2, y))->setLocalZOrder(1);
    y -= 135;
    engine::Sprite* maker = engine::Sprite::create("pelloranLogo.png");
    maker->setScale(0.75f);
    maker->setPosition(W / 2, y);
    addChild(maker, 1);
    y -= 135;
    addText(this, "developed by", 40, engine::Vec2(W / 2, y))->setLocalZOrder(1);
    y -= 150;
    engine::Sprite* developer = engine::Sprite::create("logo.png");
    developer->setScale(0.7f);
    developer->setPosition(W / 2, y);
    addChild(developer, 1);
}
