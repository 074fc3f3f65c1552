// Sequence, Spawn, Repeat and RepeatForever. Children see the parent's absolute time, not
// their own accumulated steps, so nesting never adds rounding drift.
#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/base/ActionInterval.h"
#include "engine/base/Macros.h"
#include "engine/base/Node.h"

namespace engine {

namespace {

// Reads arguments up to the first null pointer, so a null in the middle cuts the list short and a
// null first argument gives an empty one. Without a terminator va_arg would read past the
// arguments.
std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> actions;
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*))
        actions.push_back(a);
    return actions;
}

// Adds in double and rounds to float once, at the end, not after each addition.
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    double sum = 0;
    for (auto* a : actions)
        sum += a->getDuration();
    return float(sum);
}

float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (auto* a : actions)
        longest = std::max(longest, a->getDuration());
    return longest;
}

// Takes one reference per entry; the destructors of Sequence and Spawn give them back.
void retainAll(const std::vector<FiniteTimeAction*>& actions) {
    for (auto* a : actions) {
        ENGINE_ASSERT(a != nullptr, "a null action in a sequence or spawn");
        a->retain();
    }
}

}  // namespace

// --- Sequence ---

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> actions = collect(first, args);
    va_end(args);
    return create(actions);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence(actions);
    sequence->autorelease();
    return sequence;
}

// Stores running totals: durations 0.2, 0.5 and 0.3 give ends of 0.2, 0.7 and 1.0. The last end
// equals _duration because both come from the same double sum, rounded the same way.
Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions)), _actions(actions) {
    retainAll(_actions);
    double end = 0;
    for (auto* a : _actions)
        _ends.push_back(float(end += a->getDuration()));
}

Sequence::~Sequence() {
    for (auto* a : _actions)
        a->release();
}

// Starts no child yet. update starts each one when its turn comes, so that it reads the state the
// child before it left on the target.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

// Only the current child can be running: earlier ones were stopped as they finished and later ones
// have not started.
void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

// Finishes as many children as the time covers, then shows the current one part way. With children
// of 0.1 s and 0.2 s and now at 0.15, the first gets update(1), then the second starts and gets
// (0.15 - 0.1) / 0.2 = 0.25.
void Sequence::update(float t) {
    Node* target = _target;
    if (!target) return;
    const double now = t >= 1 ? _duration : double(t) * _duration;
    while (_current < _actions.size()) {
        FiniteTimeAction* action = _actions[_current];
        if (!_currentStarted) {
            action->startWithTarget(target);
            _currentStarted = true;
        }
        const double start = _ends[_current] - action->getDuration();
        // At t = 1 every remaining child finishes, whatever the rounding of its end time. A
        // zero-length child that follows a finished one has the same end, so it finishes in the
        // same pass and does not reach the division below.
        const bool finishes = now + kTimeEpsilon >= _ends[_current] || t >= 1;
        if (!finishes) {
            action->update(float((now - start) / action->getDuration()));
            return;
        }
        // The end state must be applied before stop, which clears the child's target. The next
        // child then starts from that state.
        action->update(1);
        action->stop();
        _currentStarted = false;
        ++_current;
        if (!_target) return;  // stopped from inside the child (it removed this action)
    }
}

// --- Spawn ---

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> actions = collect(first, args);
    va_end(args);
    return create(actions);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn(actions);
    spawn->autorelease();
    return spawn;
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(longestDuration(actions)), _actions(actions), _finished(actions.size()) {
    retainAll(_actions);
}

Spawn::~Spawn() {
    for (auto* a : _actions)
        a->release();
}

// Starts all children together, unlike Sequence, so each reads the target as it was before any of
// them changed it.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->startWithTarget(target);
        _finished[i] = false;
    }
}

void Spawn::stop() {
    // Finished children were already stopped in update.
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions[i]->stop();
    ActionInterval::stop();
}

// Gives every unfinished child its progress from the same time: at 0.3 s a 0.2 s child finishes
// and a 0.5 s child gets 0.6. Children run in list order, so when two write the same property the
// later one wins. The loop ends early if a child stops this action and so clears _target.
void Spawn::update(float t) {
    const double now = t >= 1 ? _duration : double(t) * _duration;
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* action = _actions[i];
        double d = action->getDuration();
        bool finishes = t >= 1 || now + kTimeEpsilon >= d;
        action->update(finishes ? 1.0f : float(now / d));
        if (finishes) {
            _finished[i] = true;
            action->stop();
        }
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* repeat = new Repeat(action, times);
    repeat->autorelease();
    return repeat;
}

// The null test in the initialiser lets a null action reach the assertion instead of being
// dereferenced first.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? float(double(action->getDuration()) * times) : 0),
      _inner(action),
      _times(times) {
    ENGINE_ASSERT(action != nullptr, "Repeat needs an action");
    _inner->retain();
}

Repeat::~Repeat() {
    _inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero repeats the inner action is never started, and stop and update leave it alone too.
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_completed < _times) _inner->stop();
    ActionInterval::stop();
}

// Finishes every run that fits into the time, then shows the current one part way. For three runs
// of 0.1 s with now at 0.25, two runs complete and the third gets (0.25 - 0.2) / 0.1 = 0.5. A
// zero-length inner action does all its runs in one update.
void Repeat::update(float t) {
    Node* target = _target;
    if (!target) return;
    const double one = _inner->getDuration();
    const double now = t >= 1 ? _duration : double(t) * _duration;
    while (_completed < _times && (t >= 1 || now + kTimeEpsilon >= one * (_completed + 1))) {
        _inner->update(1);
        _inner->stop();
        if (++_completed < _times) _inner->startWithTarget(target);
        if (!_target) return;
    }
    if (_completed < _times) _inner->update(float((now - one * _completed) / one));
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* repeat = new RepeatForever(action);
    repeat->autorelease();
    return repeat;
}

RepeatForever::RepeatForever(ActionInterval* action) : _inner(action) {
    ENGINE_ASSERT(action != nullptr, "RepeatForever needs an action");
    _inner->retain();
}

RepeatForever::~RepeatForever() {
    _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

// Drives the inner action through step, not update, because there is no total duration to take a
// fraction of. The inner action therefore keeps its own elapsed time here, unlike the children of
// the other composites.
void RepeatForever::step(float dt) {
    Node* target = _target;
    if (!target) return;
    _inner->step(dt);
    // A zero-length inner action runs once per frame, not endlessly within it.
    if (_inner->getDuration() <= 0) {
        if (_inner->isDone()) _inner->startWithTarget(target);
        return;
    }
    while (_target && _inner->isDone()) {
        // Must be read before the restart, which sets the elapsed time to 0. If a 0.5 s run has
        // reached 0.51, the next begins 0.01 s in; a long frame can go through several runs in
        // this loop.
        double overshoot = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(target);
        // isDone accepts a run that is just short of its end, so the overshoot can be slightly
        // negative. Stopping here avoids a negative step and leaves the end state showing for this
        // frame.
        if (overshoot <= kTimeEpsilon) break;
        _inner->step(float(overshoot));
    }
}

void RepeatForever::update(float t) {
    _inner->update(t);
}

}  // namespace engine
