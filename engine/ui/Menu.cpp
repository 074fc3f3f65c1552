/*
 * Follows one touch at a time and turns it into a press of one item. onTouchBegan stores the item
 * in _pressed and the finger in _touchId, and moves and ends with another id are ignored. _tap
 * judges whether the touch is still a tap; onTouchEnded activates the item only if it is and the
 * finger is still over that item. Leaving the scene or disabling the menu drops the press without
 * firing. The align methods lay out the children around the origin.
 */
#include "engine/ui/Menu.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace engine {

Menu* Menu::create() {
    return makeAutoreleased(new Menu(), [](Menu* menu) { return menu->init(); });
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Menu* menu = create();
    for (MenuItem* item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

Menu::~Menu() {
    if (_listener) _listener->release();
}

bool Menu::init() {
    _listener = EventListenerTouchOneByOne::create();
    // This reference is given back in the destructor, so the listener lives as long as the menu,
    // registered or not.
    _listener->retain();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch, false); };
    _listener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchEnded(touch, true); };
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (!_listener->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
}

void Menu::onExit() {
    // Without this, an item held while the menu leaves the scene could stay pressed, and the old
    // _touchId would block new touches on return.
    releasePress();
    Layer::onExit();
}

void Menu::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) releasePress();
}

void Menu::setSwallowTouches(bool swallow) {
    _listener->setSwallowTouches(swallow);
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    const auto& children = getChildren();
    // Front-most first: the reverse of drawing order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Children that are not menu items, and items that are hidden or disabled, are passed
        // over, so an item behind them can still be found.
        if (item && item->isVisible() && item->isEnabled() && hitsContent(item, world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!_enabled || _touchId != -1 || !touchReaches(this, touch->getLocation())) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    _pressed = item;
    _touchId = touch->getId();
    item->selected();
    _tap.begin(this, touch);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch->getId() != _touchId) return;
    if (!_tap.moved(touch)) {
        // Dragged (or scrolled) away: no longer a tap, however it ends.
        if (_pressed && _pressed->isSelected()) _pressed->unselected();
        return;
    }
    if (!_pressed) return;
    // Only the item first pressed can fire; it looks pressed while the finger is on it.
    const bool onPressed = itemAt(touch->getLocation()) == _pressed.get();
    if (onPressed && !_pressed->isSelected()) {
        _pressed->selected();
    } else if (!onPressed && _pressed->isSelected()) {
        _pressed->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch, bool cancelled) {
    if (touch->getId() != _touchId) return;
    const bool tap = _tap.end(touch, cancelled);
    // The press is cleared before anything fires, so the handler finds the menu ready for a new
    // touch; the local reference keeps the item alive meanwhile.
    RefPtr<MenuItem> item = _pressed;
    _pressed.reset();
    _touchId = -1;
    if (!item) return;
    if (item->isSelected()) item->unselected();
    const bool fires = tap && _enabled && touchReaches(this, touch->getLocation()) &&
                       itemAt(touch->getLocation()) == item.get();
    // Kept last, so no member of the menu is read after a handler that may have removed it.
    if (fires) item->activate();
}

void Menu::releasePress() {
    if (_pressed && _pressed->isSelected()) _pressed->unselected();
    _pressed.reset();
    _touchId = -1;
    _tap.abandon();
}

void Menu::alignItemsVertically(float padding) {
    std::vector<Node*> items = getChildren();
    // Starts one padding short because n items have n - 1 gaps. Heights 20 and 30 with padding 5
    // give -5 + 25 + 35 = 55, so the top is 27.5 and the centres land at 17.5 and -12.5.
    float height = -padding;
    for (Node* item : items)
        height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2;
    for (Node* item : items) {
        const float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    std::vector<Node*> items = getChildren();
    float width = -padding;
    for (Node* item : items)
        width += item->getContentSize().width * item->getScaleX() + padding;
    // Runs left to right: widths 40 and 60 with padding 10 make 110, so x starts at -55 and the
    // centres are -35 and 25.
    float x = -width / 2;
    for (Node* item : items) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
