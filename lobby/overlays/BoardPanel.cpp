#include "lobby/overlays/BoardPanel.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/ui/Menu.h"
#include "lobby/overlays/LobbyOverlay.h"

engine::Sprite* addBoardPanel(LobbyOverlay* overlay) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    overlay->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));
    engine::Sprite* panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2 - 20);
    overlay->addChild(panel);
    overlay->setPanel(panel);
    return panel;
}

engine::Menu* addPanelMenu(engine::Sprite* panel) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    panel->addChild(menu);
    return menu;
}
