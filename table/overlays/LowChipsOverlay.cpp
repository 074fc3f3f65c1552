/*
 * Puts a wrapped, centred notice and one button on the panel; the button's callback is the only
 * way the overlay reports back.
 */
#include "table/overlays/LowChipsOverlay.h"

#include "engine/render/Label.h"

LowChipsOverlay* LowChipsOverlay::create(const ButtonCallback& onOk) {
    auto* overlay = new LowChipsOverlay(onOk);
    overlay->autorelease();
    return overlay;
}

LowChipsOverlay::LowChipsOverlay(const ButtonCallback& onOk) {
    const engine::Size size = panelSize();
    // The text is 60 narrower than the panel and centred, which leaves 30 free on either side.
    engine::Label* text = engine::Label::createWithTTF(
        "you don't have enought chips to play.", "ARJULIAN.ttf", 35,
        engine::Size(size.width - 60, 0), engine::TextHAlignment::CENTER);
    text->enableBold();
    text->setPosition(size.width / 2, size.height / 2 + 100);
    panel()->addChild(text, 1);
    _ok = addButton("back", "ok_button.png", engine::Vec2(size.width / 2 + 170, 80), onOk);
}
