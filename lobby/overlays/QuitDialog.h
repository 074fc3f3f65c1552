#pragma once

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// "DO YOU WANT TO QUIT?" with "ok" (quit the application) and "cancle" (stay).
class QuitDialog : public LobbyOverlay {
  public:
    static QuitDialog* create(const ButtonCallback& onOption);

    engine::MenuItemSprite* okButton = nullptr;      // "ok"
    engine::MenuItemSprite* cancelButton = nullptr;  // "cancle"

  protected:
    explicit QuitDialog(const ButtonCallback& onOption);
};
