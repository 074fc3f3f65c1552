#pragma once

#include "table/overlays/TableOverlay.h"

namespace engine {
class Label;
}

// Overlay 19 (state 11): the tip for the dealer: the dealer picture, the amount between
// "TIP_MINUS" and "TIP_PLUS", "TIP_SENT" and the close button "TIP_BACK"; every button
// reports to one handler.
class DealerTipOverlay : public TableOverlay {
  public:
    static DealerTipOverlay* create(const ButtonCallback& onOption);
    engine::Label* amount() const { return _amount; }
    engine::MenuItemSprite* plusButton() const { return _plus; }
    engine::MenuItemSprite* minusButton() const { return _minus; }
    engine::Sprite* dealer() const { return _dealer; }

  private:
    explicit DealerTipOverlay(const ButtonCallback& onOption);
    engine::Label* _amount = nullptr;
    engine::MenuItemSprite* _plus = nullptr;
    engine::MenuItemSprite* _minus = nullptr;
    engine::Sprite* _dealer = nullptr;
};
