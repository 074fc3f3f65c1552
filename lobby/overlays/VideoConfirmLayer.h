#pragma once

#include "lobby/overlays/ScalingOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// "watch a video and win chips worth N?" with "ok" (watch) and "cancle". The whole layer grows
// and shrinks, in front of the lobby's dim layer, which the lobby shows and hides.
class VideoConfirmLayer : public ScalingOverlay {
  public:
    static constexpr float kScaleSeconds = 0.3f;

    static VideoConfirmLayer* create(int bonusChips, const ButtonCallback& onOption);

    engine::MenuItemSprite* okButton = nullptr;      // "ok"
    engine::MenuItemSprite* cancelButton = nullptr;  // "cancle"

  protected:
    VideoConfirmLayer(int bonusChips, const ButtonCallback& onOption);
};
