#pragma once

#include "table/overlays/TableOverlay.h"

namespace engine {
class Label;
}

// Overlay 19 (state 11): the tip for the dealer: the dealer picture, the amount between
// "TIP_MINUS" and "TIP_PLUS", "TIP_SENT" and the close button "TIP_BACK". What the buttons do
// comes with the tip itself; every button reports to one handler.
class DealerTipOverlay : public TableOverlay {
  public:
    static DealerTipOverlay* create(const ButtonCallback& onOption);
    engine::Label* amount() const { return _amount; }

  private:
    explicit DealerTipOverlay(const ButtonCallback& onOption);
    engine::Label* _amount = nullptr;
};
