#pragma once

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// The congratulation after a watched video that the server rewarded, with its "ok".
class RewardedBonusPopup : public LobbyOverlay {
  public:
    static RewardedBonusPopup* create(int bonusChips, const ButtonCallback& onOk);

    engine::MenuItemSprite* okButton = nullptr;  // "ok_button"

  protected:
    RewardedBonusPopup(int bonusChips, const ButtonCallback& onOk);
};
