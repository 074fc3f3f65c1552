#pragma once

#include <vector>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
class ScrollView;
}  // namespace engine
class Card;

// The ranking of three-card hands from high to low, with three example hands on each row.
class HelpOverlay : public LobbyOverlay {
  public:
    static HelpOverlay* create(const ButtonCallback& onClose);

    engine::ScrollView* list = nullptr;
    std::vector<Card*> cards;                       // row by row, hand by hand
    engine::MenuItemSprite* closeButton = nullptr;  // "close_icon"

  protected:
    explicit HelpOverlay(const ButtonCallback& onClose);
};
