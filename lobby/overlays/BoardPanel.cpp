/*
 * Builds the pieces a board overlay is made of and attaches each one to its parent before
 * returning it. The usual path is addBoardPanel, then addPanelMenu on the panel it returns, then
 * addMenuButton or addCloseButton on that menu; addText works on any node. Positions given for
 * buttons are panel coordinates, since the menu adds no offset.
 */
#include "lobby/overlays/BoardPanel.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/LobbyOverlay.h"

engine::Sprite* addBoardPanel(LobbyOverlay* overlay, float below) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Added before the panel, with the same default order, so the panel is drawn on top of the
    // dim.
    overlay->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));
    engine::Sprite* panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2 - below);
    overlay->addChild(panel);
    // setPanel also scales the panel to 0, so it stays unseen until the overlay's opening
    // animation grows it.
    overlay->setPanel(panel);
    return panel;
}

engine::Menu* addPanelMenu(engine::Sprite* panel) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return menu;
}

engine::MenuItemSprite* addMenuButton(engine::Menu* menu, const std::string& frame,
                                      const std::string& name, const engine::Vec2& at,
                                      const ButtonCallback& callback) {
    engine::MenuItemSprite* button = frameButton(frame, callback);
    button->setName(name);
    button->setPosition(at);
    menu->addChild(button);
    return button;
}

engine::MenuItemSprite* addCloseButton(engine::Menu* menu, const engine::Sprite* panel,
                                       const ButtonCallback& onClose) {
    const engine::Size size = panel->getContentSize();
    // A panel of 800 by 600 gets its close button at (780, 565).
    return addMenuButton(menu, "close_icon.png", "close_icon",
                         engine::Vec2(size.width - 20, size.height - 35), onClose);
}

engine::Label* addText(engine::Node* parent, const std::string& text, float size,
                       const engine::Vec2& at) {
    engine::Label* label = engine::Label::createWithTTF(text, "ARJULIAN.ttf", size);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}
