/*
 * Each easing is an interval as long as the action it wraps. The inherited step works out linear
 * progress, ease bends it, and the result goes to the inner action's update. The inner action's
 * own step is never called, so its elapsed time stays at 0 and only the wrapper's clock counts.
 */
#include "engine/base/ActionEase.h"

#include <cmath>

#include "engine/base/Macros.h"

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;
}

ActionEase::ActionEase(ActionInterval* inner)
    : ActionInterval(inner ? inner->getDuration() : 0), _inner(inner) {
    // The initialiser tests for null so that a null action gets as far as this assertion.
    ENGINE_ASSERT(inner != nullptr, "an easing needs the action it eases");
    _inner->retain();
}

ActionEase::~ActionEase() {
    _inner->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so rounding in ease cannot leave the inner action short of 1.
    _inner->update(t >= 1 ? 1 : ease(t));
}

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return autoreleased(new EaseBackIn(action));
}
float EaseBackIn::ease(float t) const {
    // Negative until t passes about 0.63; at 0.5 it gives about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return autoreleased(new EaseBackOut(action));
}
// EaseBackIn mirrored, 1 - in(1 - t), so 0.5 gives about 1.088.
float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return autoreleased(new EaseBackInOut(action));
}
float EaseBackInOut::ease(float t) const {
    // The larger constant deepens the pull-back, as each half is scaled down by 2. The halves meet
    // at 0.5.
    const float s = kBackOvershoot * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return autoreleased(new EaseIn(action, rate));
}
float EaseIn::ease(float t) const {
    return std::pow(t, _rate);
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return autoreleased(new EaseOut(action, rate));
}
float EaseOut::ease(float t) const {
    // With rate 2, t = 0.5 gives 0.75, where EaseIn gives 0.25.
    return 1 - std::pow(1 - t, _rate);
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return autoreleased(new EaseInOut(action, rate));
}
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, _rate);
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return 1 - 0.5f * std::pow(2 - t, _rate);
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return autoreleased(new EaseSineOut(action));
}
float EaseSineOut::ease(float t) const {
    return std::sin(t * float(M_PI) / 2);
}

}  // namespace engine
