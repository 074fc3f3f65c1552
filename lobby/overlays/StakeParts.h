#pragma once

#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class Slider;
}  // namespace engine

// The widgets the private-table and tournament panels share.
using SliderCallback = std::function<void(engine::Ref* sender, int eventType)>;

// The amount slider: "sliderTrack2.png", the ball "thumb_range_ball.png" (normal and pressed),
// the progress "sliderProgress2.png", 0 to 100.
engine::Slider* createAmountSlider(const std::string& name, const SliderCallback& onEvent);

// A line in the system font "arial"; anchored at its left middle when `fromLeft`.
engine::Label* arialLabel(const std::string& text, float size, bool fromLeft);

// The close button "close_icon.png" at the panel's top right corner (width - 20, height - 35).
void addPanelCloseButton(engine::Node* panel, const std::function<void(engine::Ref*)>& onClose);
