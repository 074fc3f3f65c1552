#pragma once

#include <string>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class Label;
class MenuItemSprite;
}  // namespace engine

// What the player won or lost at the last table stay, with "ok" and, after a win, "rate".
// It is shown at full size at once and parked at x = 10000 once closed.
class TableResultPopup : public LobbyOverlay {
  public:
    // The message for a result in chips: a loss without its minus sign.
    static std::string messageFor(int result);

    static TableResultPopup* create(int result, const ButtonCallback& onOk,
                                    const ButtonCallback& onRate);

    // At the origin, visible, the panel at full size: no opening animation.
    void open() override;

    engine::Label* message = nullptr;
    engine::MenuItemSprite* okButton = nullptr;    // "ok_button"
    engine::MenuItemSprite* rateButton = nullptr;  // "rateBtn", hidden after a loss

  protected:
    TableResultPopup(int result, const ButtonCallback& onOk, const ButtonCallback& onRate);
};
