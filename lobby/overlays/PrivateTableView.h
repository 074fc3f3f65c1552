#pragma once

#include <string>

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

// The private-table set-up on its container overlay: the own chips, the boot with the pot
// limit, the number of blinds and the maximum bet that follow from it, the slider over the
// boots with the first and last boot at its ends, and "create". The hub supplies every text.
class PrivateTableView : public engine::Node {
  public:
    struct Callbacks {
        ButtonCallback onCreate;
        ButtonCallback onClose;
        SliderCallback onSlider;
    };

    // Builds the dim, the panel (the container's panel) and its widgets into `container`.
    static PrivateTableView* create(LobbyOverlay* container, const Callbacks& callbacks);

    // The three amounts, already formatted ("₹" is added here).
    void showAmounts(const std::string& boot, const std::string& potLimit,
                     const std::string& maxBet);
    void showEnds(const std::string& first, const std::string& last);
    // Labels at full opacity and "create" enabled, or dimmed to 150 and disabled.
    void setAffordable(bool affordable);
    // No boot to offer: no amounts, no ends, the slider and "create" off.
    void showNoBoots();

    engine::Sprite* panel = nullptr;
    engine::Label* chipsLabel = nullptr;  // "YOU HAVE ₹%s CHIPS."
    engine::Label* bootLabel = nullptr;
    engine::Label* potLimitLabel = nullptr;
    engine::Label* blindsLabel = nullptr;
    engine::Label* maxBetLabel = nullptr;
    engine::Label* firstBootLabel = nullptr;
    engine::Label* lastBootLabel = nullptr;
    engine::Slider* slider = nullptr;                // "pTableSlider"
    engine::MenuItemSprite* createButton = nullptr;  // "create_btn"

  private:
    PrivateTableView(LobbyOverlay* container, const Callbacks& callbacks);
};
