/*
 * Turns frame time into progress: step adds dt to the elapsed time and hands update a fraction of
 * at most 1. Starting again resets the elapsed time or the done flag, so an action can be rerun.
 */
#include "engine/base/Action.h"

#include <algorithm>

#include "engine/base/Macros.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
}
void Action::stop() {
    _target = nullptr;
}

FiniteTimeAction::FiniteTimeAction(float duration) : _duration(duration) {
    // Comparing the duration with itself rejects NaN.
    ENGINE_ASSERT(duration >= 0 && duration == duration, "an action needs a duration of 0 or more");
}

ActionInterval::ActionInterval(float duration) : FiniteTimeAction(duration) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    float t = _duration > 0 ? float(std::min(1.0, _elapsed / _duration)) : 1.0f;
    // Uses the same test as isDone, so the step that finishes the action also shows its exact end
    // state.
    if (_elapsed + kTimeEpsilon >= _duration) t = 1;
    update(t);
}

bool ActionInterval::isDone() const {
    return _elapsed + kTimeEpsilon >= _duration;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    update(1);
    _done = true;
}

}  // namespace engine
