#pragma once

#include <functional>
#include <string>

#include "engine/base/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class ProgressTimer;
class Sprite;

// A horizontal track with a filled part and a ball. Pressing anywhere on it moves the ball
// there; dragging moves it along; the percentage (0 to the maximum, 100 by default) follows
// the ball. ON_PERCENTAGE_CHANGED (0) is reported on the press, on every move that changes
// the percentage and on the release; the ball events are separate so that a listener can
// ignore them. setPercent does not report. Pictures are sprite frame names or files.
class Slider : public Node {
  public:
    enum class EventType {
        ON_PERCENTAGE_CHANGED = 0,
        ON_SLIDEBALL_DOWN,
        ON_SLIDEBALL_UP,
        ON_SLIDEBALL_CANCEL,
    };
    using Listener = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& track, const std::string& ball);
    ~Slider() override;

    void loadBarTexture(const std::string& track);
    void loadProgressBarTexture(const std::string& progress);
    // "" for the pressed or disabled ball keeps the normal one.
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");

    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return _maxPercent; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void addEventListener(const Listener& listener) { _listener = listener; }

    void onEnter() override;
    void onExit() override;

  private:
    Slider() = default;
    bool init();
    void layout();
    void showBall();
    int percentAt(const Vec2& world) const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch, bool cancelled);
    void report(EventType type);

    Sprite* _track = nullptr;
    ProgressTimer* _progress = nullptr;
    Sprite* _ball = nullptr;
    Sprite* _ballPressed = nullptr;
    Sprite* _ballDisabled = nullptr;
    int _percent = 0;
    int _maxPercent = 100;
    bool _enabled = true;
    int _touchId = -1;
    Listener _listener;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace engine
