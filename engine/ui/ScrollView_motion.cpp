// Touch drags, flings, bounces and the wheel of the scroll view.
#include "engine/ui/ScrollView.h"

#include "engine/base/Director.h"
#include "engine/base/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Distance the content moves for one wheel step; the two speeds below are in the same units per
// second.
constexpr float kWheelStep = 60;
constexpr float kMaxFlingSpeed = 5000;
constexpr float kStopSpeed = 20;
// Velocity is measured over the last part of the drag only.
constexpr double kSampleWindow = 0.1;

double now() {
    return Director::getInstance()->getTotalTime();
}

// One axis of a drag step: past an end a bounce lets the content follow at half speed up to
// a third of the window; without bounce it stops at the end.
float stepAxis(float position, float delta, float low, float window, bool bounce) {
    const float next = position + delta;
    if (!bounce) return std::clamp(next, low, 0.0f) - position;
    // Only a step that starts past an end and leads further out is halved; one that crosses the
    // end counts in full. With low = -200, a window of 90 and a position of 10, a delta of 20
    // leads to 20; from 28 it would reach 38 and is held at 30. The result is the distance to
    // move, not the new position.
    const bool outside = (position > 0 && delta > 0) || (position < low && delta < 0);
    const float limit = window / 3;
    const float moved = outside ? position + delta * 0.5f : next;
    return std::clamp(moved, low - limit, limit) - position;
}

}  // namespace

void ScrollView::startTracking(Touch* touch) {
    // Both the view's own listener and a child's touch arrive here, and the first one keeps the
    // view. Clearing the fling below lets a finger catch moving content.
    if (_touchId != -1) return;
    _touchId = touch->getId();
    _dragging = false;
    _flinging = false;
    _velocity = Vec2::ZERO;
    // Measured in the view's coordinates, which stay put while the inner container moves under the
    // finger.
    _touchStart = _touchLast = convertToNodeSpace(touch->getLocation());
    _samples.clear();
    _samples.push_back({now(), _inner->getPosition()});
}

void ScrollView::trackMove(Touch* touch) {
    if (touch->getId() != _touchId || !_enabled) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!_dragging) {
        const Vec2 moved = point - _touchStart;
        // Travel along an axis that does not scroll is ignored, and with both axes the larger one
        // counts, not the diagonal.
        const float along = std::max(scrollsX() ? std::fabs(moved.x) : 0.0f,
                                     scrollsY() ? std::fabs(moved.y) : 0.0f);
        if (along <= kTapSlop) return;
        _dragging = true;
        // The drag starts from here, so the distance used up by the tap tolerance does not make
        // the content jump.
        _touchLast = point;
        return;
    }
    const Vec2 delta = point - _touchLast;
    _touchLast = point;
    moveInner(_inner->getPosition() + dragStep(delta));
    _samples.push_back({now(), _inner->getPosition()});
    if (_samples.size() > 8) _samples.erase(_samples.begin());
}

void ScrollView::endTracking(Touch* touch, bool cancelled) {
    if (touch->getId() != _touchId) return;
    _touchId = -1;
    const bool wasDragging = _dragging;
    _dragging = false;
    // A cancelled drag does not fling; if it ended past an end, update brings the content back.
    if (wasDragging && _inertia && !cancelled) {
        _velocity = releaseVelocity();
        _flinging = _velocity != Vec2::ZERO;
    }
}

Vec2 ScrollView::dragStep(const Vec2& delta) const {
    const Vec2 position = _inner->getPosition();
    const Vec2 low = minOffset();
    const Size& view = getContentSize();
    return Vec2(scrollsX() ? stepAxis(position.x, delta.x, low.x, view.width, _bounce) : 0,
                scrollsY() ? stepAxis(position.y, delta.y, low.y, view.height, _bounce) : 0);
}

Vec2 ScrollView::releaseVelocity() const {
    if (_samples.size() < 2) return Vec2::ZERO;
    const Sample& last = _samples.back();
    const Sample* first = &_samples.front();
    // Samples are in time order, so the first match is the oldest one in the window. With samples
    // at 0, 0.95 and 1.0 seconds and y at 0, 40 and 60, the one at 0.95 is chosen and the speed is
    // 20 / 0.05 = 400.
    for (const Sample& s : _samples) {
        if (last.time - s.time <= kSampleWindow) {
            first = &s;
            break;
        }
    }
    const double elapsed = last.time - first->time;
    // Guards the division when the samples lie almost at the same moment.
    if (elapsed < 1e-3) return Vec2::ZERO;
    Vec2 velocity = (last.position - first->position) / static_cast<float>(elapsed);
    velocity.x = std::clamp(velocity.x, -kMaxFlingSpeed, kMaxFlingSpeed);
    velocity.y = std::clamp(velocity.y, -kMaxFlingSpeed, kMaxFlingSpeed);
    return velocity;
}

void ScrollView::stopMotion() {
    _flinging = false;
    _velocity = Vec2::ZERO;
}

bool ScrollView::isScrolling() const {
    return _dragging || _flinging || clampToRange(_inner->getPosition()) != _inner->getPosition();
}

void ScrollView::update(float dt) {
    // Counted up before any movement, since moveInner sets it back to 0 when the content moves.
    _barIdle += dt;
    if (_touchId == -1 && dt > 0) {
        Vec2 position = _inner->getPosition();
        const Vec2 target = clampToRange(position);
        const Vec2 low = minOffset();
        const Size& view = getContentSize();
        auto axis = [&](float& p, float& v, float goal, float lowEnd, float window) {
            // The goal is the clamped position, so any difference means the content is past an
            // end. A fast fling goes on outside until friction brings it under kStopSpeed; the
            // spring takes over on a later frame.
            const bool outside = p != goal;
            if (outside && std::fabs(v) < kStopSpeed) {
                // Spring back to the end that was passed.
                v = 0;
                // Closes a share of the gap on each frame, one sixth at 60 frames per second; the
                // cap prevents overshoot on frames longer than 0.1 seconds. The snap below ends an
                // approach that would otherwise only creep closer.
                p += (goal - p) * std::min(1.0f, dt * 10);
                if (std::fabs(goal - p) < 0.5f) p = goal;
                return;
            }
            if (v == 0) return;
            p += v * dt;
            // Friction; much stronger past an end, so a fling turns back soon.
            v *= std::exp((outside ? -25.0f : -2.5f) * dt);
            if (std::fabs(v) < kStopSpeed) v = 0;
            if (!_bounce) {
                const float clamped = std::clamp(p, lowEnd, 0.0f);
                // Without bounce, reaching an end also ends the fling on that axis.
                if (clamped != p) v = 0;
                p = clamped;
            } else {
                p = std::clamp(p, lowEnd - window / 3, window / 3);
            }
        };
        axis(position.x, _velocity.x, target.x, low.x, view.width);
        axis(position.y, _velocity.y, target.y, low.y, view.height);
        _flinging = _velocity != Vec2::ZERO;
        moveInner(position);
    }
    // The fade needs redrawing while nothing moves; it is over at 0.8 seconds, and from one second
    // on the redraw stops.
    if (_barAutoHide && _barIdle < 1) updateBar();
}

void ScrollView::onWheel(const Vec2&, float stepsX, float stepsY) {
    stopMotion();
    Vec2 position = _inner->getPosition();
    // A wheel turned away from the user shows what lies above (or, in a row, to the left).
    if (scrollsY()) {
        position.y -= stepsY * kWheelStep;
        if (scrollsX()) position.x -= stepsX * kWheelStep;
    } else if (scrollsX()) {
        position.x += (stepsY - stepsX) * kWheelStep;
    }
    moveInner(clampToRange(position));
}

// --- Children's touches ---

bool ScrollView::admitsChildTouchAt(const Vec2& world) const {
    // With clipping off, children outside the window are visible and may be touched there too.
    return _enabled && (!_clipping || hitsContent(this, world));
}

void ScrollView::childTouchBegan(Touch* touch) {
    if (_enabled) startTracking(touch);
}

bool ScrollView::childTouchMoved(Touch* touch) {
    if (touch->getId() != _touchId) return false;
    trackMove(touch);
    // Already true on the move that crosses the tap distance, although that move does not scroll
    // yet.
    return _dragging;
}

void ScrollView::childTouchEnded(Touch* touch, bool cancelled) {
    endTracking(touch, cancelled);
}

}  // namespace engine
