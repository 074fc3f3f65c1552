#pragma once

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// Who published and who developed the game, over a dark brown veil; opened from the settings.
class AboutOverlay : public LobbyOverlay {
  public:
    static AboutOverlay* create(const ButtonCallback& onClose);

    engine::MenuItemSprite* closeButton = nullptr;  // "close_icon", at the window's corner

  protected:
    explicit AboutOverlay(const ButtonCallback& onClose);
};
