#pragma once

#include "table/overlays/ParkedLayer.h"

// Overlay 13: the local player's betting controls, off screen until the local turn; its
// buttons come with the turn handling.
class BettingPanel : public ParkedLayer {
  public:
    static BettingPanel* create();
};
