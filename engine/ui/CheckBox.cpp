/*
 * Stacks up to five sprites in one node and shows at most one box picture and one mark at a time,
 * picked by showState from the selected, enabled and pressed flags. The touch listener claims a
 * single finger by storing its id, and the tap tracker and a hit test decide on release whether
 * the selection flips. Leaving the scene or disabling the box goes through cancelPress, which
 * drops the finger without a flip.
 */
#include "engine/ui/CheckBox.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Sprite.h"
#include "engine/ui/detail/Pictures.h"

#include <algorithm>

namespace engine {

CheckBox* CheckBox::create(const std::string& box, const std::string& mark) {
    return create(box, "", mark, "", "");
}

CheckBox* CheckBox::create(const std::string& box, const std::string& boxPressed,
                           const std::string& mark, const std::string& boxDisabled,
                           const std::string& markDisabled) {
    return makeAutoreleased(new CheckBox(), [&](CheckBox* checkBox) {
        return checkBox->init(box, boxPressed, mark, boxDisabled, markDisabled);
    });
}

CheckBox::~CheckBox() {
    if (_touchListener) _touchListener->release();
}

// An empty name gives nullptr, which the rest of the class reads as "no such picture" and skips.
Sprite* CheckBox::addPicture(const std::string& name) {
    if (name.empty()) return nullptr;
    Sprite* sprite = createSpriteForPicture(name);
    addChild(sprite);
    return sprite;
}

bool CheckBox::init(const std::string& box, const std::string& boxPressed, const std::string& mark,
                    const std::string& boxDisabled, const std::string& markDisabled) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    _box = addPicture(box);
    _boxPressed = addPicture(boxPressed);
    _boxDisabled = addPicture(boxDisabled);
    _mark = addPicture(mark);
    _markDisabled = addPicture(markDisabled);
    // The node is as large as the box and the mark together need: a 40x40 box with a 50x30 mark
    // gives 50x40. The pressed and disabled pictures don't count, and all are centred on the
    // result.
    Size size = _box ? _box->getContentSize() : Size::ZERO;
    if (_mark) {
        size.width = std::max(size.width, _mark->getContentSize().width);
        size.height = std::max(size.height, _mark->getContentSize().height);
    }
    setContentSize(size);
    for (Sprite* s : {_box, _boxPressed, _boxDisabled, _mark, _markDisabled}) {
        if (s) s->setPosition(size.width / 2, size.height / 2);
    }
    showState();

    _touchListener = EventListenerTouchOneByOne::create();
    // This reference is the check box's own and is given back in the destructor.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        // An id of -1 means no finger is held, so a second finger is refused until the first one
        // ends.
        if (!_enabled || _touchId != -1 || !touchLandsOn(this, touch->getLocation())) return false;
        _touchId = touch->getId();
        _pressed = true;
        _tap.begin(this, touch);
        showState();
        return true;
    };
    _touchListener->onTouchMoved = [this](Touch* touch, Event*) {
        if (touch->getId() != _touchId) return;
        _pressed = _tap.moved(touch) && hitsContent(this, touch->getLocation());
        showState();
    };
    auto finish = [this](Touch* touch, bool cancelled) {
        if (touch->getId() != _touchId) return;
        const bool tap = _tap.end(touch, cancelled);
        _touchId = -1;
        _pressed = false;
        const bool tapped = tap && _enabled && touchLandsOn(this, touch->getLocation());
        if (tapped) {
            RefPtr<CheckBox> keep(this);
            // The flip comes before the report, so the event type and isSelected both give the new
            // state inside the listener.
            setSelected(!_selected);
            if (_listener) _listener(this, _selected ? EventType::SELECTED : EventType::UNSELECTED);
        }
        showState();
    };
    _touchListener->onTouchEnded = [finish](Touch* touch, Event*) { finish(touch, false); };
    _touchListener->onTouchCancelled = [finish](Touch* touch, Event*) { finish(touch, true); };
    return true;
}

void CheckBox::onEnter() {
    Node::onEnter();
    // The node can enter a scene more than once, and the listener must not be added twice.
    if (!_touchListener->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void CheckBox::onExit() {
    cancelPress();
    Node::onExit();
}

// With the id back at -1, later moves and the release of the dropped finger fail the id checks
// above.
void CheckBox::cancelPress() {
    _touchId = -1;
    _pressed = false;
    _tap.abandon();
    showState();
}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    showState();
}

void CheckBox::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) cancelPress();
    showState();
}

void CheckBox::setSwallowTouches(bool swallow) {
    _touchListener->setSwallowTouches(swallow);
}

// A missing picture falls back to the plain one: a disabled, selected box without disabled
// pictures shows _box and _mark.
void CheckBox::showState() {
    Sprite* box = _box;
    if (!_enabled && _boxDisabled) {
        box = _boxDisabled;
    } else if (_enabled && _pressed && _boxPressed) {
        box = _boxPressed;
    }
    for (Sprite* s : {_box, _boxPressed, _boxDisabled}) {
        if (s) s->setVisible(s == box);
    }
    Sprite* mark = (!_enabled && _markDisabled) ? _markDisabled : _mark;
    for (Sprite* s : {_mark, _markDisabled}) {
        if (s) s->setVisible(_selected && s == mark);
    }
}

}  // namespace engine
