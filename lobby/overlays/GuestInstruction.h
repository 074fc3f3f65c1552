#pragma once

#include "lobby/overlays/ScalingOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// Told to a guest who chose the private table: log in with Facebook first. The whole layer
// grows from 0 over 0.2 s (the lobby's dim layer lies behind it) and shrinks back on "ok".
class GuestInstruction : public ScalingOverlay {
  public:
    static GuestInstruction* create(const ButtonCallback& onOk);

    engine::MenuItemSprite* okButton = nullptr;  // "ok"

  protected:
    explicit GuestInstruction(const ButtonCallback& onOk);
};
