#pragma once

#include "lobby/overlays/LobbyOverlay.h"

namespace engine {
class Sprite;
}

// A small lobby dialog whose whole layer grows from 0 when it opens and shrinks, then hides,
// when it closes; the lobby's dim layer lies behind it. A layer's anchor is its middle, so
// it grows from the middle of the screen.
class ScalingOverlay : public LobbyOverlay {
  public:
    // Shows the layer and scales it to 1 over the overlay's time.
    void open() override;
    // Scales it to 0 over the same time, then hides it.
    void close() override;

  protected:
    // Starts hidden at scale 0.
    explicit ScalingOverlay(float scaleSeconds);

    // Adds the dialog's panel, centred on the screen, with the game's name at its top.
    engine::Sprite* addTitledPanel();

  private:
    float _scaleSeconds;
};
