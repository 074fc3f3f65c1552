/*
 * Presents several items as one button, with only the item at _index attached as a child. The
 * toggle retains every item itself, since those not shown have no place among its children.
 * activate advances the index before the callback runs, so the handler reads the new choice. Press
 * and release go to the shown item, while the enabled state goes to all.
 */
#include "engine/ui/MenuItem.h"

namespace engine {

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   std::initializer_list<MenuItem*> items) {
    return makeAutoreleased(new MenuItemToggle(), [&](MenuItemToggle* toggle) {
        toggle->_callback = callback;
        for (MenuItem* item : items) {
            if (item) toggle->addSubItem(item);
        }
        return true;
    });
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* item : _items)
        item->release();
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->retain();
    _items.push_back(item);
    // Only the first item needs showing; later ones wait until the index reaches them.
    if (_items.size() == 1) showSelected();
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _index < _items.size() ? _items[_index] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
    if (index >= _items.size()) return;
    _index = index;
    showSelected();
}

void MenuItemToggle::showSelected() {
    MenuItem* shown = getSelectedItem();
    for (MenuItem* item : _items) {
        // Removed without cleanup, because the item stays in _items and may be shown again.
        if (item != shown && item->getParent() == this) removeChild(item, false);
    }
    if (!shown) return;
    if (shown->getParent() != this) {
        shown->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        shown->setPosition(Vec2::ZERO);
        addChild(shown);
    }
    // An item added after the toggle was disabled has not had that state yet, so it is passed on
    // here.
    shown->setEnabled(_enabled);
    setContentSize(shown->getContentSize());
}

void MenuItemToggle::activate() {
    if (!_enabled || _items.empty()) return;
    RefPtr<MenuItemToggle> keep(this);
    // Wraps round: with three items, index 2 gives (2 + 1) % 3 = 0.
    setSelectedIndex((_index + 1) % static_cast<unsigned>(_items.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _items)
        item->setEnabled(enabled);
}

}  // namespace engine
