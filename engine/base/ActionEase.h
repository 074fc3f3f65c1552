#pragma once

#include "engine/base/Action.h"

namespace engine {

// Runs an action with its progress reshaped by an easing curve.
class ActionEase : public ActionInterval {
  public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner; }

  protected:
    explicit ActionEase(ActionInterval* inner);
    virtual float ease(float t) const = 0;
    ActionInterval* _inner;
};

// Pulls back a little before going (overshoots below zero at the start).
class EaseBackIn : public ActionEase {
  public:
    static EaseBackIn* create(ActionInterval* action);

  protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Overshoots the end a little and settles back.
class EaseBackOut : public ActionEase {
  public:
    static EaseBackOut* create(ActionInterval* action);

  protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

class EaseBackInOut : public ActionEase {
  public:
    static EaseBackInOut* create(ActionInterval* action);

  protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

// Power curves: t^rate in, its mirror out, both halves in-out.
class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* action, float rate);

  protected:
    EaseIn(ActionInterval* action, float rate) : ActionEase(action), _rate(rate) {}
    float ease(float t) const override;
    float _rate;
};

class EaseOut : public EaseIn {
  public:
    static EaseOut* create(ActionInterval* action, float rate);

  protected:
    using EaseIn::EaseIn;
    float ease(float t) const override;
};

class EaseInOut : public EaseIn {
  public:
    static EaseInOut* create(ActionInterval* action, float rate);

  protected:
    using EaseIn::EaseIn;
    float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
  public:
    static EaseSineOut* create(ActionInterval* action);

  protected:
    using ActionEase::ActionEase;
    float ease(float t) const override;
};

}  // namespace engine
