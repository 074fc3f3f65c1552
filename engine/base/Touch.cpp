/*
 * Tracks one touch: its first report sets start, previous and current to one point, so the first
 * delta is zero.
 */
#include "engine/base/Touch.h"

#include "engine/base/Director.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    _previous = _started ? _location : location;
    if (!_started) _start = location;
    _location = location;
    _started = true;
}

Vec2 Touch::getLocationInView() const {
    return Director::getInstance()->convertToUI(_location);
}

}  // namespace engine
