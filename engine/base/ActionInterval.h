/*
 * Timed actions and the composites that combine them. The plain ones follow one pattern:
 * startWithTarget records the target's state, and update writes a value worked out from that
 * record and the progress, so no error builds up from frame to frame. Sequence, Spawn and Repeat
 * are intervals themselves and pass their own progress down through the children's update, which
 * lets them nest. An object holds the state of its current run, so startWithTarget must come
 * before update.
 */
#pragma once

#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Types.h"

namespace engine {

class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // The end is fixed here; _start is filled in when the action starts.
    MoveTo(float duration, const Vec2& end) : ActionInterval(duration), _end(end) {}
    Vec2 _start, _end;
};

class MoveBy : public MoveTo {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;

  private:
    // The delta given to MoveTo as the end is only a placeholder, since startWithTarget overwrites
    // _end. _delta keeps the original for later runs.
    MoveBy(float duration, const Vec2& delta) : MoveTo(duration, delta), _delta(delta) {}
    Vec2 _delta;
};

class ScaleTo : public ActionInterval {
  public:
    // Uses the same factor for both axes.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), _endX(sx), _endY(sy) {}
    float _startX = 1, _startY = 1, _endX, _endY;
};

// Multiplies the scale the target has when it starts.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

  private:
    // The factors passed on as end scales are replaced at start by start scale times factor; _byX
    // and _byY keep them for reruns.
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), _byX(sx), _byY(sy) {}
    float _byX, _byY;
};

// Turns the short way round to the angle.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    RotateTo(float duration, float degrees) : ActionInterval(duration), _to(degrees) {}
    // _to is the requested angle, while _delta is the signed turn chosen at start, which can
    // include whole turns.
    float _to, _start = 0, _delta = 0;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), _delta(degrees) {}
    // The turn is used as given: its sign sets the direction and it is never shortened, so 270
    // turns by 270.
    float _delta, _start = 0;
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), _to(opacity) {}
    // The 255 is overwritten with the target's opacity at each start.
    uint8_t _to, _from = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);

  private:
    // Fades from the current opacity, not from 0, so a node that is already opaque shows no
    // change. Set its opacity to 0 first for a full fade.
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);

  private:
    // Changes the opacity only; the node's visible flag and its place in the tree stay as they
    // are.
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    TintTo(float duration, const Color3B& to) : ActionInterval(duration), _to(to) {}
    Color3B _to, _from;
};

// Animates a ProgressTarget's percentage.
class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void update(float t) override;

  protected:
    ProgressFromTo(float duration, float from, float to)
        : ActionInterval(duration), _from(from), _to(to) {}
    // Neither value is clamped here. ProgressFromTo uses _from as given, ProgressTo sets it at
    // each start.
    float _from, _to;
};

class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;

  private:
    ProgressTo(float duration, float to) : ProgressFromTo(duration, 0, to) {}
};

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    // Leaves the target alone. The delay comes from its duration, which a Sequence adds to its
    // total.
    void update(float) override {}

  private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Runs its actions one after the other; each starts from where the one before left the
// target, and time left over at the end of one goes to the next.
class Sequence : public ActionInterval {
  public:
    // End the list with nullptr.
    static Sequence* create(FiniteTimeAction* first, ...);
    // Takes a reference to each action, so the vector itself may go away afterwards. An empty list
    // gives a duration of 0.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> _actions;  // retained
    std::vector<float> _ends;                 // end time of each
    // Only moves forward during a run, so progress that falls back does not reopen a finished
    // child.
    size_t _current = 0;
    // Tells whether the current child has been started and still needs a stop.
    bool _currentStarted = false;
};

// Runs its actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    // The list must end with nullptr, as for Sequence.
    static Spawn* create(FiniteTimeAction* first, ...);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> _actions;
    // One flag per action, at the same index. A finished child gets no more updates, so it does
    // not go on overwriting the target while longer ones run.
    std::vector<bool> _finished;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
  public:
    // Accepts an instant action too; the total is the action's duration times the count.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    Repeat(FiniteTimeAction* action, unsigned times);
    FiniteTimeAction* _inner;
    // _completed counts finished runs. While it is below _times the inner action is started, and
    // stop relies on that.
    unsigned _times, _completed = 0;
};

// Runs an action again and again, carrying the time past each end into the next run so the
// phase never drifts.
class RepeatForever : public Action {
  public:
    // Takes an interval, so an instant action has to be wrapped, for example in a Sequence.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    // Runs until it is stopped. As it is not a FiniteTimeAction, the type system keeps it out of
    // Sequence, Spawn and Repeat, which need a duration.
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _inner; }

  private:
    explicit RepeatForever(ActionInterval* action);
    ActionInterval* _inner;
};

}  // namespace engine
