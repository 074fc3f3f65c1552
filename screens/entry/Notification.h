#pragma once

#include <string>

#include "engine/base/Layer.h"

// The in-game banner: a translucent blue bar with one line of text, built one screen width to
// the left of the top edge. The caller adds it on top (z-order 1000), plays
// "sfx_notification.mp3" and slides it across: move to (W, 0), wait, move to (2W, 0), remove.
class Notification : public engine::Layer {
  public:
    // Publishes itself in NotificationObject.
    Notification();
    // The banner; `kind` has no effect (callers pass 1).
    Notification(int kind, const std::string& text);
    // Stops publishing itself.
    ~Notification() override;

    // Auto-released banner, ready to add.
    static Notification* create(int kind, const std::string& text);

    // The live argument-less layer; nullptr once it is gone.
    static Notification* NotificationObject;

    static constexpr float kBarHeight = 80;
    static constexpr float kFontSize = 35;
    static constexpr float kTextBoxHeight = 60;
};
