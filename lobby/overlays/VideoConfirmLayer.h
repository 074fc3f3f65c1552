#pragma once

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
}

// "watch a video and win chips worth N?" with "ok" (watch) and "cancle". The whole layer grows
// and shrinks, in front of the lobby's dim layer, which the lobby shows and hides.
class VideoConfirmLayer : public LobbyOverlay {
  public:
    static constexpr float kScaleSeconds = 0.3f;

    static VideoConfirmLayer* create(int bonusChips, const ButtonCallback& onOption);

    // Shows the layer and scales it to 1 over 0.3 s.
    void open() override;
    // Scales it to 0 over 0.3 s, then hides it.
    void close() override;

    engine::MenuItemSprite* okButton = nullptr;      // "ok"
    engine::MenuItemSprite* cancelButton = nullptr;  // "cancle"

  protected:
    VideoConfirmLayer(int bonusChips, const ButtonCallback& onOption);
};
