#pragma once

namespace engine {

// A node with a percentage that progress actions animate (the progress timers).
class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace engine
