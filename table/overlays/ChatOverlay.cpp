#include "table/overlays/ChatOverlay.h"

#include "engine/base/Sprite.h"

ChatOverlay* ChatOverlay::create(const ButtonCallback& onClose) {
    auto* overlay = new ChatOverlay(onClose);
    overlay->autorelease();
    return overlay;
}

ChatOverlay::ChatOverlay(const ButtonCallback& onClose) : TableOverlay("chatPanel.png", false) {
    const engine::Size size = panelSize();
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("game_chat.png");
    title->setPosition(size.width / 2, size.height + 40);
    panel()->addChild(title);
    addButton("close_icon", "close_icon.png", engine::Vec2(size.width - 10, size.height - 35),
              onClose);
}
