/*
 * One-shot steps, mostly useful between timed actions in a Sequence or beside them in a Spawn.
 * Arguments are stored at creation, while the target is looked at only when the action runs.
 */
#pragma once

#include <functional>

#include "engine/base/Action.h"
#include "engine/base/Types.h"

namespace engine {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> fn);
    void update(float) override;

  private:
    explicit CallFunc(std::function<void()> fn) : _fn(std::move(fn)) {}
    // Held until the action is destroyed, so whatever the function captures by value lives as
    // long. It is called once per run, and so several times under Repeat.
    std::function<void()> _fn;
};

// Passes the target to the function.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float) override;

  private:
    explicit CallFuncN(std::function<void(Node*)> fn) : _fn(std::move(fn)) {}
    std::function<void(Node*)> _fn;
};

class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float) override;

  private:
    explicit RemoveSelf(bool cleanup) : _cleanup(cleanup) {}
    // Handed on unchanged to the node's removal call.
    bool _cleanup;
};

class Show : public ActionInstant {
  public:
    static Show* create();
    void update(float) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    void update(float) override;
};

class ToggleVisibility : public ActionInstant {
  public:
    static ToggleVisibility* create();
    void update(float) override;
};

class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    void update(float) override;

  private:
    explicit Place(const Vec2& position) : _position(position) {}
    // A copy, so later changes to the caller's vector have no effect.
    Vec2 _position;
};

}  // namespace engine
