#pragma once

#include "table/overlays/TableOverlay.h"

// Overlay 25: the notice that the chips do not suffice, acknowledged with "back".
class LowChipsOverlay : public TableOverlay {
  public:
    static LowChipsOverlay* create(const ButtonCallback& onOk);
    engine::MenuItemSprite* okButton() const { return _ok; }

  private:
    explicit LowChipsOverlay(const ButtonCallback& onOk);
    engine::MenuItemSprite* _ok = nullptr;
};
