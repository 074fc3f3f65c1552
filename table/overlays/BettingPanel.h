#pragma once

#include <string>

#include "screens/common/Buttons.h"
#include "table/overlays/ParkedLayer.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Overlay 13: the local player's betting controls, off screen until the local turn. One row:
// side show, pack, minus, the stake plate, plus, blind and chaal on one place, show. The
// buttons are named after their pictures ("SIDE_SHOW_button", "pack", "minus_chal",
// "plus_chal", "blind", "chaal", "show_button"); side show, chaal and show start hidden.
class BettingPanel : public ParkedLayer {
  public:
    struct Callbacks {
        ButtonCallback sideShow, pack, minus, plus, blind, chaal, show;
    };
    static BettingPanel* create(const Callbacks& callbacks);

    // Where the panel rests while it is the local turn, by the window's width over height.
    static float turnY(float aspectRatio);
    // Slides in to turnY of the current window.
    void slideIn();

    // Enabled buttons react at full opacity; disabled ones do not and are drawn at 150.
    static void setButtonEnabled(engine::MenuItemSprite* button, bool enabled);

    void setStakeText(const std::string& text);

    engine::MenuItemSprite* sideShowButton() const { return _sideShow; }
    engine::MenuItemSprite* packButton() const { return _pack; }
    engine::MenuItemSprite* minusButton() const { return _minus; }
    engine::MenuItemSprite* plusButton() const { return _plus; }
    engine::MenuItemSprite* blindButton() const { return _blind; }
    engine::MenuItemSprite* chaalButton() const { return _chaal; }
    engine::MenuItemSprite* showButton() const { return _show; }
    engine::Label* stakeLabel() const { return _stake; }

  private:
    explicit BettingPanel(const Callbacks& callbacks);

    engine::MenuItemSprite* _sideShow = nullptr;
    engine::MenuItemSprite* _pack = nullptr;
    engine::MenuItemSprite* _minus = nullptr;
    engine::MenuItemSprite* _plus = nullptr;
    engine::MenuItemSprite* _blind = nullptr;
    engine::MenuItemSprite* _chaal = nullptr;
    engine::MenuItemSprite* _show = nullptr;
    engine::Sprite* _plate = nullptr;
    engine::Label* _stake = nullptr;
};
