/*
 * Lays out three switch rows in a scroll view on the folding panel and gives each its stored state
 * on creation. All toggles share the one `onOption` callback; its receiver can find the row by the
 * button's tag or by passing the name to rowOf. This class stores no setting itself, and the owner
 * calls showSwitch to change a picture. Caption, toggle name and stored key are linked by row
 * index alone, so their arrays must keep the same order.
 */
#include "table/overlays/SettingsOverlay.h"

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

namespace {
// Heights within a list 240 high, before `lift` is added.
constexpr float kRowY[SettingsOverlay::kRows] = {190, 110, 30};
const char* const kRowTexts[SettingsOverlay::kRows] = {"background sound", "effect sound",
                                                       "strength meter"};
const char* switchFrame(bool on) {
    return on ? "panel_on.png" : "panel_off.png";
}
}  // namespace

const char* const SettingsOverlay::kToggleNames[kRows] = {"Background", "Effect", "meter"};
const char* const SettingsOverlay::kStoredKeys[kRows] = {
    SettingsKey::kBackgroundSound, SettingsKey::kEffectSound, SettingsKey::kStrengthMeter};

SettingsOverlay* SettingsOverlay::create(const ButtonCallback& onClose,
                                         const ButtonCallback& onOption) {
    auto* overlay = new SettingsOverlay(onClose, onOption);
    overlay->autorelease();
    return overlay;
}

SettingsOverlay::SettingsOverlay(const ButtonCallback& onClose, const ButtonCallback& onOption) {
    // A window position, since the title is a child of the layer and so does not fold with the
    // panel.
    addTitle("sound_settings.png", engine::Vec2(_window.width / 2, _window.height / 2 + 300));
    addCloseButton("back", onClose);

    const engine::Size size = panelSize();
    engine::ScrollView* rows = engine::ScrollView::create();
    rows->setDirection(engine::ScrollView::Direction::VERTICAL);
    rows->setContentSize(engine::Size(size.width, size.height - 50));
    rows->setInnerContainerSize(engine::Size(500, 240));
    rows->setPosition(0, 10);
    // The rows are laid out for a list of 240; in the taller window they stand in its middle.
    const float lift = (rows->getInnerContainerSize().height - 240) / 2;
    panel()->addChild(rows, 1);

    engine::Menu* toggles = engine::Menu::create();
    toggles->setPosition(0, 0);
    rows->addChild(toggles, 2);
    GameController* gc = GameController::getInstance();
    for (int row = 0; row < kRows; ++row) {
        engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("settingTxtPanel.png");
        plate->setAnchorPoint(engine::Vec2(0, 0.5f));
        // With an inner height of 450, `lift` is 105 and the rows stand at 295, 215 and 135.
        plate->setPosition(150, kRowY[row] + lift);
        rows->addChild(plate);
        engine::Label* text = engine::Label::createWithTTF(kRowTexts[row], "ARJULIAN.ttf", 38);
        text->setTextColor(engine::Color4B::WHITE);
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        text->setPosition(155, kRowY[row] + lift);
        rows->addChild(text, 1);

        _toggles[row] = frameButton(switchFrame(false), onOption);
        _toggles[row]->setName(kToggleNames[row]);
        _toggles[row]->setTag(row);
        _toggles[row]->setPosition(600, kRowY[row] + lift);
        toggles->addChild(_toggles[row]);
        // Must follow the assignment of `_toggles[row]`, which showSwitch uses.
        showSwitch(row, gc->getBoolForKey(kStoredKeys[row], false));
    }
    rows->jumpToTop();
}

// Compares whole names, case included: "meter" gives 2, "Meter" gives -1. Check for -1 before
// using the result as an index.
int SettingsOverlay::rowOf(const std::string& toggleName) {
    for (int row = 0; row < kRows; ++row) {
        if (toggleName == kToggleNames[row]) return row;
    }
    return -1;
}

void SettingsOverlay::showSwitch(int row, bool on) {
    _toggles[row]->setNormalImage(engine::Sprite::createWithSpriteFrameName(switchFrame(on)));
    // A second sprite of the same frame, because the pressed picture is dimmed to 150 of 255 while
    // the normal one is not.
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(switchFrame(on));
    pressed->setOpacity(150);
    _toggles[row]->setSelectedImage(pressed);
}
