#pragma once

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// Told to a guest who chose the private table: log in with Facebook first. The whole layer
// grows from 0 over 0.2 s (the lobby's dim layer lies behind it) and shrinks back on "ok".
class GuestInstruction : public LobbyOverlay {
  public:
    static GuestInstruction* create(const ButtonCallback& onOk);

    void open() override;
    void close() override;

    engine::MenuItemSprite* okButton = nullptr;  // "ok"

  protected:
    explicit GuestInstruction(const ButtonCallback& onOk);
};
