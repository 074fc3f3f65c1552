#include "table/overlays/GiftOverlay.h"

GiftOverlay* GiftOverlay::create(const ButtonCallback& onClose, const ButtonCallback& onBuy) {
    auto* overlay = new GiftOverlay(onClose, onBuy);
    overlay->autorelease();
    return overlay;
}

GiftOverlay::GiftOverlay(const ButtonCallback& onClose, const ButtonCallback& onBuy) {
    addTitle("giftTitle.png", engine::Vec2(_window.width / 2, _window.height - 40));
    addCloseButton("back", onClose);
    const engine::Size size = panelSize();
    const engine::Vec2 buyAll(size.width / 2 - 100, size.height / 2 - 210);
    addButton("BUY_ALL", "buy_to_all.png", buyAll, onBuy);
    addButton("BUY", "buy_gift.png", buyAll + engine::Vec2(220, 0), onBuy);
}
