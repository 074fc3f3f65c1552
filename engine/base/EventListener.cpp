/*
 * Makes autoreleased listeners, which last only if something retains them, as the dispatcher does
 * on registration, and looks up claimed touches.
 */
#include "engine/base/EventListener.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    // Compares addresses, not touch ids; the dispatcher adds and removes the entries.
    return std::find(_claimed.begin(), _claimed.end(), touch) != _claimed.end();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return autoreleased(new EventListenerKeyboard());
}
EventListenerTextInput* EventListenerTextInput::create() {
    return autoreleased(new EventListenerTextInput());
}
EventListenerMouse* EventListenerMouse::create() {
    return autoreleased(new EventListenerMouse());
}

}  // namespace engine
