#pragma once

#include "engine/base/Layer.h"

// A layer that rests off screen at y = -500 and slides in when the table needs it (the betting
// panel, the side-show request).
class ParkedLayer : public engine::Layer {
  public:
    static constexpr float kParkedY = -500;

    // Takes the layer off screen at once, stopping a slide.
    void park();
    // Slides to `y` in 0.5 s (x unchanged).
    void slideTo(float y);
    bool isParked() const { return getPositionY() == kParkedY && getNumberOfRunningActions() == 0; }

  protected:
    ParkedLayer() { setPositionY(kParkedY); }
};
