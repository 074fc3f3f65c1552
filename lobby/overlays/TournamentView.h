#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "lobby/overlays/StakeParts.h"
#include "screens/common/Buttons.h"

namespace engine {
class Label;
class MenuItemSprite;
class Slider;
class Sprite;
}  // namespace engine
class LobbyOverlay;

// The knockout-tournament set-up on its container overlay: the title, the own chips, the
// plate with the buy-in, the entry fee and the win amount, the slider over the buy-ins, the
// rules button and "join". The hub supplies every text.
class TournamentView : public engine::Node {
  public:
    struct Callbacks {
        ButtonCallback onJoin;
        ButtonCallback onClose;
        ButtonCallback onRules;
        SliderCallback onSlider;
    };

    static TournamentView* create(LobbyOverlay* container, const Callbacks& callbacks);

    // The amounts, already formatted ("₹" and the wording are added here).
    void showAmounts(const std::string& buyIn, const std::string& entryFee,
                     const std::string& winAmount);
    // The three amount labels and "join" at full opacity and enabled, or dimmed and disabled.
    void setAffordable(bool affordable);
    // No buy-in to offer: no amounts, the slider and "join" off.
    void showNoBuyIns();
    // The three amount labels and the join button, in the hub's order of dimmed controls.
    std::vector<engine::Node*> dimmedControls() const;

    engine::Sprite* panel = nullptr;
    engine::Label* chipsLabel = nullptr;  // "YOU HAVE ₹%s"
    engine::Label* buyInLabel = nullptr;
    engine::Label* entryFeeLabel = nullptr;
    engine::Label* winAmountLabel = nullptr;
    engine::Slider* slider = nullptr;               // "tournamentSlider"
    engine::MenuItemSprite* rulesButton = nullptr;  // "about_icon"
    engine::MenuItemSprite* joinButton = nullptr;   // "join_tournament_button"

  private:
    TournamentView(LobbyOverlay* container, const Callbacks& callbacks);
};
