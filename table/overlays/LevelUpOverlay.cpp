/*
 * Shows two caption and value lines above an OK button. The level is read from the controller's
 * stored values once, during construction, so the new level must be stored before the overlay is
 * created. The bonus starts as a fixed text; a caller with another amount sets it through bonus().
 */
#include "table/overlays/LevelUpOverlay.h"

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/render/Label.h"

namespace {
// A caption and, right behind it, its value.
engine::Label* addLine(engine::Node* panel, const std::string& caption, const std::string& value,
                       const engine::Vec2& at) {
    engine::Label* text = engine::Label::createWithTTF(caption, "ARJULIAN.ttf", 35);
    text->setAnchorPoint(engine::Vec2(0, 0.5f));
    text->setPosition(at);
    panel->addChild(text, 1);
    engine::Label* shown = engine::Label::createWithTTF(value, "ARJULIAN.ttf", 35);
    shown->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The caption's measured width sets the place, so the caption has to be made first. A caption
    // 300 wide at x 100 puts its value at 415.
    shown->setPosition(at.x + text->getContentSize().width + 15, at.y);
    panel->addChild(shown, 1);
    return shown;
}
}  // namespace

LevelUpOverlay* LevelUpOverlay::create(const ButtonCallback& onOk) {
    auto* overlay = new LevelUpOverlay(onOk);
    overlay->autorelease();
    return overlay;
}

LevelUpOverlay::LevelUpOverlay(const ButtonCallback& onOk) {
    addTitle("levelUpTitle.png", engine::Vec2(_window.width / 2, _window.height / 2 + 300));
    const engine::Size size = panelSize();
    const engine::Vec2 first(size.width / 2 - 200, size.height / 2 + 150);
    const int level = GameController::getInstance()->getIntegerForKey(SettingsKey::kMyLevel, 1);
    _level = addLine(panel(), "level reached:", std::to_string(level), first);
    _bonus = addLine(panel(), "level bonus:", "₹100 CHIPS", first - engine::Vec2(0, 80));
    addButton("ok_button", "ok_button.png", engine::Vec2(size.width / 2, first.y - 220), onOk);
}
