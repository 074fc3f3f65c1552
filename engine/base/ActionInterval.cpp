// Moves, scales, turns, fades, tints and progress.
#include "engine/base/ActionInterval.h"

#include <cmath>

#include "engine/base/Macros.h"
#include "engine/base/Node.h"
#include "engine/base/ProgressTarget.h"

namespace engine {

namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start, not at creation, so in a Sequence the move begins where the previous action
    // left the target.
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (_target) _target->setPosition(Vec2(lerp(_start.x, _end.x, t), lerp(_start.y, _end.y, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs _start from the base call above. Each run moves on by the full delta: by 50 from 100
    // ends at 150, and a second run ends at 200.
    _end = _start + _delta;
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return autoreleased(new ScaleTo(duration, scale, scale));
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return autoreleased(new ScaleBy(duration, scale, scale));
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleBy(duration, scaleX, scaleY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Works from the scale just read by the base class, so repeated runs compound: by 2 from 0.5
    // gives 1, then 2.
    _endX = _startX * _byX;
    _endY = _startY * _byY;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so the start lies between -360 and 360, both excluded.
    _start = std::fmod(target->getRotation(), 360.0f);
    // The whole turns a target asks for are turned (720 spins twice); only the part within a
    // turn takes the short way round.
    const float delta = _to - _start;
    const float wholeTurns = std::trunc(delta / 360) * 360;
    // From 350 to 10 the difference is -340, with no whole turn, and the rest becomes +20, so the
    // node turns on to 370. From 90 to 720 the difference is 630: one whole turn plus 270, which
    // becomes -90, so it turns by 270 and ends at 360. A rest of exactly 180 either way is kept as
    // it is.
    float rest = delta - wholeTurns;
    if (rest > 180) rest -= 360;
    if (rest < -180) rest += 360;
    _delta = wholeTurns + rest;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Whole turns are dropped so that endless spinning keeps full float precision.
    _start = std::fmod(target->getRotation(), 360.0f);
}

void RotateBy::update(float t) {
    // The number can drop by whole turns while the picture stays the same: by 90 from 730 runs
    // from 10 to 100, not to 820.
    if (_target) _target->setRotation(_start + _delta * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    // Rounds to the nearest step instead of cutting off: from 255 to 0 at half way, 127.5 becomes
    // 128.
    if (_target) _target->setOpacity(uint8_t(std::lround(lerp(_from, _to, t))));
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}
FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Each channel is mixed and rounded separately, as in FadeTo.
    auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(lerp(a, b, t))); };
    _target->setColor(Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    return autoreleased(new ProgressFromTo(duration, from, to));
}

void ProgressFromTo::update(float t) {
    // The cast gives null both for a target of another type and after stop has cleared it. In
    // either case nothing is drawn differently, though the action still takes its full time.
    if (auto* progress = dynamic_cast<ProgressTarget*>(_target))
        progress->setPercentage(lerp(_from, _to, t));
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return autoreleased(new ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Replaces the constructor's 0 with the current percentage, so the bar goes on from where it
    // stands. On any other kind of target the value is not used.
    if (auto* progress = dynamic_cast<ProgressTarget*>(target)) _from = progress->getPercentage();
}

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}

}  // namespace engine
