/*
 * Gives an overlay its veil, an optional panel and the panel's menu, and switches between closed
 * and open. The overlay starts hidden; open shows it and unfolds the panel, close hides it and
 * folds the panel again, ready for the next growth. Buttons hang on the panel and fold with it,
 * while titles hang on the layer. Without a panel file `_panel` and `_menu` stay null, so
 * addButton and addCloseButton need an overlay with a panel.
 */
#include "table/overlays/TableOverlay.h"

#include "engine/base/ActionEase.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {
constexpr uint8_t kVeilOpacity = 220;
// Marks the growth so that it can be stopped alone, leaving other actions of the panel running.
constexpr int kGrowTag = 41;
}  // namespace

TableOverlay::TableOverlay(const std::string& panelFile, bool folded)
    : _window(engine::Director::getInstance()->getVisibleSize()), _folded(folded) {
    _veil = engine::LayerColor::create(engine::Color4B(0, 0, 0, kVeilOpacity));
    addChild(_veil, -1);
    if (!panelFile.empty()) {
        _panel = engine::Sprite::create(panelFile);
        _panel->setPosition(_window.width / 2, _window.height / 2);
        if (_folded) _panel->setScaleX(0);
        addChild(_panel);
        _menu = engine::Menu::create();
        _menu->setPosition(0, 0);
        _panel->addChild(_menu, 5);
    }
    setVisible(false);
}

engine::Size TableOverlay::panelSize() const {
    return _panel ? _panel->getContentSize() : engine::Size();
}

void TableOverlay::open(bool grow) {
    setVisible(true);
    if (!_panel || !_folded) return;
    // Drops a growth still waiting or running, so two never work on the scale at once.
    _panel->stopActionByTag(kGrowTag);
    if (!grow) {
        _panel->setScale(1);
        return;
    }
    // Grows from the current scale, so the panel must be folded beforehand for any growth to show;
    // delay and growth take 0.4 s together. The nullptr ends the argument list.
    engine::Action* growing = engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.2f, 1)), nullptr);
    growing->setTag(kGrowTag);
    _panel->runAction(growing);
}

void TableOverlay::close() {
    setVisible(false);
    foldPanel();
}

void TableOverlay::foldPanel() {
    if (!_panel || !_folded) return;
    _panel->stopActionByTag(kGrowTag);
    _panel->setScaleX(0);
}

engine::MenuItemSprite* TableOverlay::addButton(const std::string& name,
                                                const std::string& frameName,
                                                const engine::Vec2& at,
                                                const ButtonCallback& callback) {
    engine::MenuItemSprite* button = frameButton(frameName, callback);
    button->setName(name);
    button->setPosition(at);
    _menu->addChild(button);
    return button;
}

engine::MenuItemSprite* TableOverlay::addCloseButton(const std::string& name,
                                                     const ButtonCallback& callback) {
    const engine::Size size = panelSize();
    return addButton(name, "close_icon.png", engine::Vec2(size.width - 20, size.height - 35),
                     callback);
}

engine::Sprite* TableOverlay::addTitle(const std::string& frameName, const engine::Vec2& at) {
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(frameName);
    title->setPosition(at);
    addChild(title, 1);
    return title;
}
