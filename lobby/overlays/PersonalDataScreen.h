#pragma once

#include <string>

#include "lobby/PersonalData.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// What the game keeps about the player: photo, name, e-mail, Facebook id, country, account
// kind, operating system and push id; it can be shared and is saved as a picture.
class PersonalDataScreen : public LobbyOverlay {
  public:
    static PersonalDataScreen* create(const PersonalData& data, const ButtonCallback& onClose,
                                      const ButtonCallback& onShare);

    // The screen comes and goes whole, without an opening animation.
    void open() override { setVisible(true); }
    void close() override { setVisible(false); }

    void showName(const std::string& name);
    // Saves the screen as drawn, without its close and share buttons, as an RGB picture in the
    // writable directory, written in the background (see engine::PictureFiles). The layer's
    // own visibility is kept.
    bool saveAsPicture(const std::string& fileName);

    engine::Sprite* photo = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* emailLabel = nullptr;
    engine::Label* facebookIdLabel = nullptr;
    engine::Label* countryLabel = nullptr;
    engine::Label* accountLabel = nullptr;
    engine::Label* osLabel = nullptr;
    engine::Label* pushIdLabel = nullptr;
    engine::MenuItemSprite* closeButton = nullptr;  // "close_icon"
    engine::MenuItemSprite* shareButton = nullptr;  // "dShare"

  protected:
    PersonalDataScreen(const PersonalData& data, const ButtonCallback& onClose,
                       const ButtonCallback& onShare);
};
