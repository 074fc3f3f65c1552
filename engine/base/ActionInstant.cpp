/*
 * Applies one change to the target, or calls a function, each time update runs, ignoring the
 * progress value. A composite calls update directly and never step, so inside one the done flag
 * stays false and the composite tracks completion itself.
 */
#include "engine/base/ActionInstant.h"

#include "engine/base/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return autoreleased(new CallFunc(std::move(fn)));
}

void CallFunc::update(float) {
    // Needs no target, unlike CallFuncN; an empty function is skipped.
    if (_fn) _fn();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    return autoreleased(new CallFuncN(std::move(fn)));
}

void CallFuncN::update(float) {
    if (_fn && _target) _fn(_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased(new RemoveSelf(cleanup));
}

void RemoveSelf::update(float) {
    // stop clears the target, so an update after it does nothing.
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

Show* Show::create() {
    return autoreleased(new Show());
}
void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new ToggleVisibility());
}
void ToggleVisibility::update(float) {
    // Reads the visibility when it runs, so two runs cancel out.
    if (_target) _target->setVisible(!_target->isVisible());
}

Place* Place::create(const Vec2& position) {
    return autoreleased(new Place(position));
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

}  // namespace engine
