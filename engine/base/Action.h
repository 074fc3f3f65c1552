#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. Run it with `node->runAction(action)`; the node's action
// manager owns it from then on and drops it once done or stopped. An action runs on one
// target at a time.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Shows the state at `progress` (0 start, 1 end) of the action's run.
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

  protected:
    Action() = default;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

// An action with an end.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return _duration; }

  protected:
    explicit FiniteTimeAction(float duration);
    float _duration = 0;
};

// Runs over a duration. Time is kept in double precision and counts from the first step, so a
// 0.2 s action takes exactly 12 steps of 1/60 s.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }

  protected:
    explicit ActionInterval(float duration);
    double _elapsed = 0;
};

// Happens at once, on the first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

  protected:
    ActionInstant() : FiniteTimeAction(0) {}
    bool _done = false;
};

// Steps shorter than this count as reaching the end (float steps of 1/60 s do not add up to
// round numbers).
constexpr double kTimeEpsilon = 1e-6;

}  // namespace engine
