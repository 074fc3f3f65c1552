#pragma once

#include "table/overlays/TableOverlay.h"

// Overlay 25: the notice that the chips do not suffice, acknowledged with "back".
class LowChipsOverlay : public TableOverlay {
  public:
    static LowChipsOverlay* create(const ButtonCallback& onOk);

  private:
    explicit LowChipsOverlay(const ButtonCallback& onOk);
};
