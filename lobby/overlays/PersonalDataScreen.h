#pragma once

#include <memory>
#include <string>

#include "lobby/PersonalData.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class BandedPicture;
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
    // The screen as drawn, open or not, without its close and share buttons, on black, drawn a
    // band of rows at a time (see engine::BandedPicture). The picture must not outlive the
    // screen.
    std::unique_ptr<engine::BandedPicture> pictureInBands(int bands);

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
