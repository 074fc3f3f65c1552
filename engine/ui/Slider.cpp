/*
 * Turns one touch at a time into an integer between 0 and a maximum, and shows it as a filled bar
 * and a ball. percentAt maps a touch to a value, setPercent clamps and stores it, layout passes it
 * to the bar and showBall to the balls, and the touch handlers then call report to tell the
 * listener. The handlers share _touchId, the id of the touch being followed or -1, which decides
 * both which events count and which ball picture is seen.
 */
#include "engine/ui/Slider.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Sprite.h"
#include "engine/base/Touch.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/detail/Pictures.h"
#include "engine/ui/detail/TouchRouting.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider* Slider::create() {
    return makeAutoreleased(new Slider(), [](Slider* slider) { return slider->init(); });
}

Slider* Slider::create(const std::string& track, const std::string& ball) {
    Slider* slider = create();
    slider->loadBarTexture(track);
    slider->loadSlidBallTextures(ball);
    return slider;
}

Slider::~Slider() {
    if (_touchListener) _touchListener->release();
}

bool Slider::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    _touchListener = EventListenerTouchOneByOne::create();
    // The slider keeps its own reference, since onEnter looks at this listener again whenever the
    // node comes back; the destructor releases it.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch, false); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event*) { onTouchEnded(touch, true); };
    return true;
}

void Slider::onEnter() {
    Node::onEnter();
    if (!_touchListener->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void Slider::onExit() {
    // Forgetting the touch first makes showBall drop the pressed picture, and later events of that
    // touch no longer match. No cancel is reported here.
    _touchId = -1;
    showBall();
    Node::onExit();
}

void Slider::loadBarTexture(const std::string& track) {
    if (_track) removeChild(_track);
    _track = createSpriteForPicture(track);
    addChild(_track, -2);
    layout();
}

void Slider::loadProgressBarTexture(const std::string& progress) {
    if (_progress) removeChild(_progress);
    _progress = ProgressTimer::create(createSpriteForPicture(progress));
    _progress->setType(ProgressTimer::Type::BAR);
    _progress->setMidpoint(Vec2(0, 0.5f));
    _progress->setBarChangeRate(Vec2(1, 0));
    addChild(_progress, -1);
    layout();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled) {
    for (Sprite* s : {_ball, _ballPressed, _ballDisabled}) {
        if (s) removeChild(s);
    }
    auto picture = [this](const std::string& name) -> Sprite* {
        if (name.empty()) return nullptr;
        Sprite* sprite = createSpriteForPicture(name);
        addChild(sprite, 1);
        return sprite;
    };
    _ball = picture(normal);
    _ballPressed = picture(pressed);
    _ballDisabled = picture(disabled);
    layout();
}

void Slider::layout() {
    const Size size = _track ? _track->getContentSize() : Size::ZERO;
    setContentSize(size);
    if (_track) _track->setPosition(size.width / 2, size.height / 2);
    if (_progress) {
        _progress->setAnchorPoint(Vec2::ANCHOR_MIDDLE_LEFT);
        _progress->setPosition(0, size.height / 2);
        // The bar takes 0 to 100 whatever the maximum is: 30 of 120 gives 0.25, so 25.
        const float fraction = _maxPercent > 0 ? float(_percent) / _maxPercent : 0;
        _progress->setPercentage(fraction * 100);
    }
    showBall();
}

void Slider::showBall() {
    const Size& size = getContentSize();
    const float fraction = _maxPercent > 0 ? float(_percent) / _maxPercent : 0;
    Sprite* shown = _ball;
    if (!_enabled && _ballDisabled) {
        shown = _ballDisabled;
    } else if (_enabled && _touchId != -1 && _ballPressed) {
        shown = _ballPressed;
    }
    for (Sprite* s : {_ball, _ballPressed, _ballDisabled}) {
        if (!s) continue;
        s->setPosition(fraction * size.width, size.height / 2);
        s->setVisible(s == shown);
    }
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, _maxPercent);
    layout();
}

void Slider::setMaxPercent(int maximum) {
    // At least 1, so that the clamp in setPercent has a valid range and the fractions have a
    // divisor. Storing the percentage again pulls it down if needed: 80 becomes 50 under a maximum
    // of 50.
    _maxPercent = std::max(maximum, 1);
    setPercent(_percent);
}

void Slider::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled && _touchId != -1) {
        _touchId = -1;
        report(EventType::ON_SLIDEBALL_CANCEL);
    }
    showBall();
}

// Example: 75 along a 300 wide track with a maximum of 10 is 0.25, then 2.5, which lround takes to
// 3. Points past either end clamp to 0 or the maximum.
int Slider::percentAt(const Vec2& world) const {
    const float width = getContentSize().width;
    if (width <= 0) return _percent;
    const float fraction = std::clamp(convertToNodeSpace(world).x / width, 0.0f, 1.0f);
    return static_cast<int>(std::lround(fraction * _maxPercent));
}

bool Slider::onTouchBegan(Touch* touch) {
    if (!_enabled || _touchId != -1 || !touchReaches(this, touch->getLocation())) return false;
    // The ball may stand out of the track; it counts as part of the slider.
    bool hit = hitsContent(this, touch->getLocation());
    for (Sprite* s : {_ball, _ballPressed}) {
        hit = hit || (s && s->isVisible() && hitsContent(s, touch->getLocation()));
    }
    if (!hit) return false;
    // Set before setPercent, because that call ends in showBall, which picks the pressed ball from
    // it.
    _touchId = touch->getId();
    // A listener may drop the last outside reference; this one keeps the slider alive until both
    // reports are done.
    RefPtr<Slider> keep(this);
    setPercent(percentAt(touch->getLocation()));
    report(EventType::ON_SLIDEBALL_DOWN);
    report(EventType::ON_PERCENTAGE_CHANGED);
    return true;
}

void Slider::onTouchMoved(Touch* touch) {
    if (touch->getId() != _touchId) return;
    const int percent = percentAt(touch->getLocation());
    if (percent == _percent) return;
    RefPtr<Slider> keep(this);
    setPercent(percent);
    report(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, bool cancelled) {
    if (touch->getId() != _touchId) return;
    RefPtr<Slider> keep(this);
    _touchId = -1;
    // A cancelled touch leaves the percentage at its last dragged value.
    if (cancelled) {
        showBall();
        report(EventType::ON_SLIDEBALL_CANCEL);
        return;
    }
    setPercent(percentAt(touch->getLocation()));
    // Comes before the up event, so a listener acting on the release already has the final value.
    report(EventType::ON_PERCENTAGE_CHANGED);
    report(EventType::ON_SLIDEBALL_UP);
}

void Slider::report(EventType type) {
    if (_listener) _listener(this, type);
}

}  // namespace engine
