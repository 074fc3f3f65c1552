#pragma once

#include "table/overlays/TableOverlay.h"

// Overlay 21 (state 13): the gift shop for one seat or for everybody, with the title
// "giftTitle.png", "BUY_ALL", "BUY" and the close button "back". The catalogue grid and the
// buying come with the gifts themselves.
class GiftOverlay : public TableOverlay {
  public:
    static GiftOverlay* create(const ButtonCallback& onClose, const ButtonCallback& onBuy);

  private:
    GiftOverlay(const ButtonCallback& onClose, const ButtonCallback& onBuy);
};
