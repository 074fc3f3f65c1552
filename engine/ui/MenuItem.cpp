/*
 * Implements the plain menu button and the one made from a label. The base class only records the
 * pressed and enabled states and passes itself to the callback; the label version adds a larger
 * scale while pressed and another colour while disabled. It saves the scale and colour it
 * replaces, so each can be put back later.
 */
#include "engine/ui/MenuItem.h"

#include "engine/render/Label.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

MenuItem* MenuItem::create(const MenuCallback& callback) {
    return makeAutoreleased(new MenuItem(), [&](MenuItem* item) {
        item->_callback = callback;
        return true;
    });
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The handler may remove this item or replace the whole scene.
    RefPtr<MenuItem> keep(this);
    // A copy is called because the handler may set a new callback on this item, which would
    // destroy the function while it runs.
    MenuCallback callback = _callback;
    callback(this);
}

void MenuItem::selected() {
    _selected = true;
}

void MenuItem::unselected() {
    _selected = false;
}

void MenuItem::setEnabled(bool enabled) {
    _enabled = enabled;
}

MenuItemLabel* MenuItemLabel::create(Label* label, const MenuCallback& callback) {
    return makeAutoreleased(new MenuItemLabel(), [&](MenuItemLabel* item) {
        item->_callback = callback;
        if (label) {
            item->_label = label;
            // Anchored at the item's own corner, the label covers exactly the size that fitToLabel
            // copies from it.
            label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
            label->setPosition(Vec2::ZERO);
            item->addChild(label);
            item->_colorBeforeDisabled = label->getColor();
            item->fitToLabel();
        }
        return true;
    });
}

void MenuItemLabel::fitToLabel() {
    if (_label) setContentSize(_label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    if (!_label) return;
    _label->setString(text);
    fitToLabel();
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    _disabledColor = color;
    if (!_enabled && _label) _label->setColor(color);
}

void MenuItemLabel::selected() {
    // A second call during a press would save the enlarged scale: 1 would grow to 1.1 and then
    // 1.21, and unselected would return only to 1.1.
    if (!_enabled || _selected) return;
    MenuItem::selected();
    _scaleBeforePress = getScale();
    setScale(_scaleBeforePress * 1.1f);
}

void MenuItemLabel::unselected() {
    if (!_selected) return;
    MenuItem::unselected();
    setScale(_scaleBeforePress);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice would otherwise save the disabled colour as the one to restore.
    if (enabled == _enabled) return;
    if (_label) {
        if (!enabled) _colorBeforeDisabled = _label->getColor();
        _label->setColor(enabled ? _colorBeforeDisabled : _disabledColor);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
