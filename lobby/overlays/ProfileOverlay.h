#pragma once

#include <string>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class Label;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

// What the profile panel shows of the player beside the name and chips the lobby fills in.
struct ProfileFacts {
    int level = 0;
    float levelPercent = 0;
    std::string playerKey;  // shown as the player id
    bool editable = true;   // a Facebook player cannot edit the profile
};

// The own profile: photo in its frame with the edit icon and the level star, name, chips,
// player id, the level bar with its captions. The best hand is added by the lobby.
class ProfileOverlay : public LobbyOverlay {
  public:
    static ProfileOverlay* create(const ProfileFacts& facts, const ButtonCallback& onPhoto,
                                  const ButtonCallback& onClose);

    engine::Sprite* panelSprite = nullptr;
    engine::MenuItemSprite* photoButton = nullptr;  // "player_male"
    engine::MenuItemSprite* closeButton = nullptr;  // "close_icon"
    engine::Sprite* editIcon = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* chipsLabel = nullptr;  // " ₹ %s"
    engine::Label* playerIdLabel = nullptr;
    engine::ProgressTimer* levelBar = nullptr;

  protected:
    ProfileOverlay(const ProfileFacts& facts, const ButtonCallback& onPhoto,
                   const ButtonCallback& onClose);

  private:
    void addLevelBar(const ProfileFacts& facts);
};
