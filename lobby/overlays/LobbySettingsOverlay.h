#pragma once

#include <string>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class MenuItemSprite;
class ScrollView;
class Sprite;
}  // namespace engine

// The lobby's settings: three switches (music "Background", sound effects "Effect", strength
// meter "meter") and the buttons "logout", "rateus", "policy", "about" and "delete".
class LobbySettingsOverlay : public LobbyOverlay {
  public:
    static constexpr int kSwitches = 3;
    static const char* const kSwitchNames[kSwitches];

    struct Callbacks {
        ButtonCallback onClose;
        ButtonCallback onOption;  // the switches, "logout", "rateus", "policy", "about"
        ButtonCallback onDelete;
    };
    // `switchesOn`: each switch's stored state, in kSwitchNames order.
    static LobbySettingsOverlay* create(const bool (&switchesOn)[kSwitches], bool deleteShown,
                                        const Callbacks& callbacks);

    // The switch of that name shows "panel_on.png" or "panel_off.png".
    void showSwitch(const std::string& name, bool on);

    engine::MenuItemSprite* switches[kSwitches] = {};
    engine::MenuItemSprite* closeButton = nullptr;   // "close_icon"
    engine::MenuItemSprite* logoutButton = nullptr;  // "logout"
    engine::MenuItemSprite* rateButton = nullptr;    // "rateus"
    engine::MenuItemSprite* policyButton = nullptr;  // "policy"
    engine::MenuItemSprite* aboutButton = nullptr;   // "about"
    engine::MenuItemSprite* deleteButton = nullptr;  // "delete"
    engine::ScrollView* switchScroll = nullptr;

  protected:
    LobbySettingsOverlay(const bool (&switchesOn)[kSwitches], bool deleteShown,
                         const Callbacks& callbacks);

  private:
    void addSwitches(engine::Sprite* panel, const bool (&switchesOn)[kSwitches],
                     const ButtonCallback& onOption);
};
