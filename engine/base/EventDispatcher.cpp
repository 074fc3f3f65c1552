// Event dispatcher: registration, priority order, touch claiming, keys, text and mouse.
#include "engine/base/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Macros.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Touch.h"

namespace engine {

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

// --- Registration ---

void EventDispatcher::add(EventListener* listener) {
    ENGINE_ASSERT(listener != nullptr, "addEventListener needs a listener");
    ENGINE_ASSERT(!listener->_registered,
                  "the listener is registered already; create one listener per node");
    // The matching release is in removeEventListener. The flag set next stops a second
    // registration, which would put the listener in the list twice.
    listener->retain();
    listener->_registered = true;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENGINE_ASSERT(node != nullptr, "a scene-graph listener needs its node");
    add(listener);
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A node that is not running yet gets a paused listener, which stays silent until
    // resumeEventListenersForTarget clears the flag.
    listener->_paused = !node->isRunning();
    _byNode[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    ENGINE_ASSERT(priority != 0, "fixed priority 0 is reserved for scene-graph listeners");
    add(listener);
    listener->_fixedPriority = priority;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Null and unregistered listeners are ignored, so removing a listener twice does nothing the
    // second time.
    if (!listener || !listener->_registered) return;
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    if (listener->_node) {
        auto entry = _byNode.find(listener->_node);
        if (entry != _byNode.end()) {
            auto& list = entry->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            // Drop the empty entry so the map holds only nodes with at least one listener.
            if (list.empty()) _byNode.erase(entry);
        }
    }
    // Clearing the flag makes a dispatch in progress skip this listener and lets it be registered
    // again later. The release comes last because it may destroy the listener.
    listener->_registered = false;
    listener->_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    auto entry = _byNode.find(node);
    if (entry == _byNode.end()) return;
    // A copy is needed: removeEventListener shrinks this very list and erases the map entry along
    // with its last listener.
    std::vector<EventListener*> listeners = entry->second;
    for (EventListener* listener : listeners)
        removeEventListener(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> listeners = _listeners;
    for (EventListener* listener : listeners)
        if (listener->getType() == type) removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    while (!_listeners.empty())
        removeEventListener(_listeners.back());
    // Fingers still down are forgotten too, so their later moves and ends are dropped as having no
    // press.
    _touches.clear();
}

// Sets a flag and nothing more: the listeners stay registered and are still collected, and the
// dispatch code tests the flag before calling back. Listeners of child nodes are not touched.
void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    auto entry = _byNode.find(node);
    if (entry != _byNode.end())
        for (EventListener* listener : entry->second)
            listener->_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    auto entry = _byNode.find(node);
    if (entry != _byNode.end())
        for (EventListener* listener : entry->second)
            listener->_paused = false;
}

// --- Order ---

void EventDispatcher::collectNode(Node* node, EventListener::Type type) {
    // Returning before the children are visited silences the whole subtree of a hidden node.
    if (!node->isVisible()) return;
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    // The list is sorted by z-order, so one index splits it: children below zero come before the
    // node's own listeners, the rest after. Children at -1, 0 and 2 give the order -1, node, 0, 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectNode(children[i], type);
    auto entry = _byNode.find(node);
    if (entry != _byNode.end())
        for (EventListener* listener : entry->second)
            if (listener->getType() == type) _ordered.push_back(listener);
    for (; i < children.size(); ++i)
        collectNode(children[i], type);
}

void EventDispatcher::collectListeners(EventListener::Type type) {
    _ordered.clear();
    std::vector<EventListener*> fixed;
    for (EventListener* listener : _listeners)
        if (!listener->_node && listener->getType() == type) fixed.push_back(listener);
    // The sort is stable, so equal priorities keep their order of registration.
    std::stable_sort(fixed.begin(), fixed.end(), [](EventListener* a, EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    });
    // With priorities -2, -1 and 5, firstAfter points at 5: the first two go ahead of the scene
    // graph and the last one behind it. Zero cannot occur here, as registration asserts against
    // it.
    auto firstAfter = std::find_if(fixed.begin(), fixed.end(),
                                   [](EventListener* l) { return l->_fixedPriority > 0; });
    _ordered.insert(_ordered.end(), fixed.begin(), firstAfter);
    size_t graphStart = _ordered.size();
    if (Scene* scene = Director::getInstance()->getRunningScene()) collectNode(scene, type);
    // The reversal starts at graphStart so the negative priorities stay lowest first. It also
    // turns round the listeners of a single node: the one added last is called first.
    std::reverse(_ordered.begin() + graphStart, _ordered.end());  // front-most first
    _ordered.insert(_ordered.end(), firstAfter, fixed.end());
}

// Runs `fn` on every listener of `type` in order until one stops the event. The list is
// copied and retained so listeners may change registrations while being called.
template <class Fn>
static void forEachListener(std::vector<EventListener*>& ordered, Event& event, bool enabled,
                            Fn&& fn) {
    // The switch arrives by value, so a listener that calls setEnabled(false) does not cut short
    // the dispatch in progress, only later ones.
    if (!enabled) return;
    std::vector<EventListener*> listeners = ordered;
    for (EventListener* l : listeners)
        l->retain();
    for (EventListener* l : listeners) {
        if (event.isStopped()) break;
        // Tested right before each call, since an earlier listener may have removed or disabled
        // this one. The Node destructor unregisters its listeners, so the node pointer read below
        // does not belong to a destroyed node.
        if (!l->isRegistered() || !l->isEnabled()) continue;
        Node* node = l->getAssociatedNode();
        if (node && !node->isRunning()) continue;
        event.setCurrentTarget(node);
        if (fn(l)) break;
    }
    // Reached after an early break too, because every listener in the copy was retained above.
    for (EventListener* l : listeners)
        l->release();
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    switch (event->getType()) {
        case Event::Type::KEYBOARD: {
            auto* key = static_cast<EventKeyboard*>(event);
            collectListeners(EventListener::Type::KEYBOARD);
            forEachListener(_ordered, *event, _enabled, [key](EventListener* l) {
                // Returning false moves on to the next listener, so a key press has no claimer and
                // only stopPropagation ends its round.
                if (l->_paused) return false;
                // The cast holds because collectListeners picked only listeners of the matching
                // type.
                auto* k = static_cast<EventListenerKeyboard*>(l);
                auto& fn = key->isPressed() ? k->onKeyPressed : k->onKeyReleased;
                if (fn) fn(key->getKeyCode(), key);
                return false;
            });
            break;
        }
        case Event::Type::TEXT_INPUT: {
            auto* text = static_cast<EventTextInput*>(event);
            collectListeners(EventListener::Type::TEXT_INPUT);
            forEachListener(_ordered, *event, _enabled, [text](EventListener* l) {
                if (l->_paused) return false;
                auto* t = static_cast<EventListenerTextInput*>(l);
                if (t->onTextInput) t->onTextInput(text);
                return false;
            });
            break;
        }
        case Event::Type::MOUSE: {
            auto* mouse = static_cast<EventMouse*>(event);
            collectListeners(EventListener::Type::MOUSE);
            forEachListener(_ordered, *event, _enabled, [mouse](EventListener* l) {
                if (l->_paused) return false;
                auto* m = static_cast<EventListenerMouse*>(l);
                using T = EventMouse::MouseEventType;
                // Whatever is not down, up or move goes to the scroll callback. The expression
                // yields a reference to the member, so no std::function is copied.
                auto& fn = mouse->getMouseEventType() == T::MOUSE_DOWN   ? m->onMouseDown
                           : mouse->getMouseEventType() == T::MOUSE_UP   ? m->onMouseUp
                           : mouse->getMouseEventType() == T::MOUSE_MOVE ? m->onMouseMove
                                                                         : m->onMouseScroll;
                if (fn) fn(mouse);
                return false;
            });
            break;
        }
        case Event::Type::TOUCH: {
            auto* touchEvent = static_cast<EventTouch*>(event);
            // Touches go out one at a time, each in a fresh EventTouch built by dispatchTouch, so
            // stopping one does not hold back the next.
            for (Touch* touch : std::vector<Touch*>(touchEvent->getTouches()))
                dispatchTouch(touchEvent->getEventCode(), touch->getId(), touch->getLocation());
            break;
        }
    }
}

// --- Touches ---

bool EventDispatcher::dispatchTouch(EventTouch::EventCode code, int id, const Vec2& location) {
    using Code = EventTouch::EventCode;
    // operator[] adds an empty slot for an unknown id, which is why a stray move or end has to
    // erase it again below.
    RefPtr<Touch>& slot = _touches[id];
    if (code == Code::BEGAN || !slot) {
        if (code != Code::BEGAN) {
            _touches.erase(id);
            return false;  // a move or end without a press
        }
        slot = RefPtr<Touch>(new Touch());
        // Drops the reference that came with new, leaving the RefPtr as the owner.
        slot->release();
    }
    // A second reference keeps the touch alive to the end of this method even if a callback calls
    // removeAllEventListeners, which clears _touches. The slot reference would dangle then, so it
    // is not used after this line.
    RefPtr<Touch> touch = slot;
    touch->setTouchInfo(id, location);
    EventTouch event;
    event.setEventCode(code);
    event.touches().push_back(touch.get());

    collectListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    bool handled = false;
    forEachListener(_ordered, event, _enabled, [&](EventListener* l) {
        auto* t = static_cast<EventListenerTouchOneByOne*>(l);
        if (code == Code::BEGAN) {
            if (l->_paused || !t->onTouchBegan || !t->onTouchBegan(touch.get(), &event))
                return false;
            if (!t->claims(touch.get())) t->_claimed.push_back(touch.get());
            handled = true;
            // A claimer that does not swallow lets the listeners behind it claim the same touch as
            // well.
            return t->_swallow;
        }
        if (!t->claims(touch.get())) return false;
        handled = true;
        auto& fn = code == Code::MOVED   ? t->onTouchMoved
                   : code == Code::ENDED ? t->onTouchEnded
                                         : t->onTouchCancelled;
        // A paused claimer misses the callback but still counts as holding the touch, and still
        // swallows it.
        if (fn && !l->_paused) fn(touch.get(), &event);
        return t->_swallow;
    });

    // The sweep covers the registered touch listeners, not just those called above: the listener
    // of a node hidden since the press is not collected, yet may hold a claim. Claims are bare
    // pointers, so one left behind could match a later Touch allocated at the same address.
    if (code == Code::ENDED || code == Code::CANCELLED) {
        for (EventListener* l : _listeners)
            if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
                auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->_claimed;
                claimed.erase(std::remove(claimed.begin(), claimed.end(), touch.get()),
                              claimed.end());
            }
        _touches.erase(id);
    }
    return handled;
}

bool EventDispatcher::touchBegan(int id, const Vec2& p) {
    return dispatchTouch(EventTouch::EventCode::BEGAN, id, p);
}
bool EventDispatcher::touchMoved(int id, const Vec2& p) {
    return dispatchTouch(EventTouch::EventCode::MOVED, id, p);
}
bool EventDispatcher::touchEnded(int id, const Vec2& p) {
    return dispatchTouch(EventTouch::EventCode::ENDED, id, p);
}
bool EventDispatcher::touchCancelled(int id, const Vec2& p) {
    return dispatchTouch(EventTouch::EventCode::CANCELLED, id, p);
}

void EventDispatcher::keyPressed(EventKeyboard::KeyCode code) {
    // The event lives on the stack, so a listener must not keep the pointer after its callback
    // returns.
    EventKeyboard event(code, true);
    dispatchEvent(&event);
}

void EventDispatcher::keyReleased(EventKeyboard::KeyCode code) {
    EventKeyboard event(code, false);
    dispatchEvent(&event);
}

void EventDispatcher::textInput(EventTextInput::Kind kind, const std::string& text) {
    EventTextInput event(kind, text);
    dispatchEvent(&event);
}

void EventDispatcher::mouseScroll(const Vec2& location, float scrollX, float scrollY) {
    EventMouse event(EventMouse::MouseEventType::MOUSE_SCROLL, location);
    event.setScrollData(scrollX, scrollY);
    dispatchEvent(&event);
}

void EventDispatcher::mouseMoved(const Vec2& location) {
    EventMouse event(EventMouse::MouseEventType::MOUSE_MOVE, location);
    dispatchEvent(&event);
}

}  // namespace engine
