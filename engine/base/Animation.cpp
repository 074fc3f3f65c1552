/*
 * Turns a list of sprite frames into a timed action. Animation holds the frames, delay and loop
 * count, and Animate maps its progress t onto a frame index. The duration is read once, when the
 * Animate is built, while frames and loops are read again on each update.
 */
#include "engine/base/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Macros.h"
#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Animation* Animation::create() {
    return autoreleased(new Animation());
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : _frames)
        frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A null frame is dropped, which also shortens the duration.
    if (!frame) return;
    frame->retain();
    _frames.push_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& frameName) {
    addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Four frames at 0.1 s with two loops last 0.8 s.
float Animation::getDuration() const {
    return _delayPerUnit * _frames.size() * _loops;
}

Animate* Animate::create(Animation* animation) {
    return autoreleased(new Animate(animation));
}

// The base is built before the assert can run, hence the null test in its argument.
Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->getDuration() : 0), _animation(animation) {
    ENGINE_ASSERT(animation != nullptr, "Animate needs an animation");
    _animation->retain();
}

Animate::~Animate() {
    if (_originalFrame) _originalFrame->release();
    _animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run sets the sprite.
    _shown = -1;
    if (_originalFrame) _originalFrame->release();
    _originalFrame = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        _originalFrame = sprite->getSpriteFrame();
        if (_originalFrame) _originalFrame->retain();
    }
}

void Animate::stop() {
    // The restore needs _target, so it comes before the base class's stop().
    if (_animation->getRestoreOriginalFrame() && _originalFrame)
        if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setSpriteFrame(_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    // Zero loops counts as one, which keeps total - 1 from wrapping below.
    const size_t loops = std::max(1u, _animation->getLoops());
    // Four frames and two loops make 8 slots: t = 0.5 gives slot 4, frame 0 again, and t = 1 gives
    // 8, cut to 7, frame 3.
    const size_t total = frames.size() * loops;
    // Frame k shows from k * delay; the last stays at the end.
    size_t index = std::min(total - 1, size_t(std::floor(double(t) * total + kTimeEpsilon)));
    int frame = int(index % frames.size());
    if (frame != _shown) {
        sprite->setSpriteFrame(frames[frame]);
        _shown = frame;
    }
}

}  // namespace engine
