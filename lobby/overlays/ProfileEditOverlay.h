#pragma once

#include <string>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class EditBox;
class MenuItemSprite;
class ScrollView;
class Sprite;
}  // namespace engine

// Editing the own profile: a new name (at most 14 characters), one of six avatars with the
// highlight on the chosen one, camera and gallery, and save.
class ProfileEditOverlay : public LobbyOverlay {
  public:
    static constexpr int kAvatars = 6;
    static constexpr int kNameLength = 14;
    static constexpr float kPictureSide = 90;

    struct Callbacks {
        ButtonCallback onClose;
        ButtonCallback onOption;  // "camera", "gallery", "save"
        ButtonCallback onAvatar;  // tag 1 to 6
    };
    // `name` goes into the box; `photoPath` is shown when it exists, else avatar 6;
    // `selected` is the highlighted avatar (anything else hides the highlight).
    static ProfileEditOverlay* create(const std::string& name, const std::string& photoPath,
                                      int selected, const Callbacks& callbacks);

    // The photo sprite shows avatar `number`, or the picture file at the avatar's size.
    void showAvatarPicture(int number);
    void showPhotoFile(const std::string& path);
    void placeHighlight(int avatar);

    engine::MenuItemSprite* closeButton = nullptr;         // "close_icon"
    engine::MenuItemSprite* saveButton = nullptr;          // "save"
    engine::MenuItemSprite* cameraButton = nullptr;        // "camera"
    engine::MenuItemSprite* galleryButton = nullptr;       // "gallery"
    engine::MenuItemSprite* avatarButtons[kAvatars] = {};  // "profile1" … "profile6"
    engine::EditBox* nameBox = nullptr;                    // "nameBox"
    engine::Sprite* photo = nullptr;
    engine::Sprite* highlight = nullptr;
    engine::ScrollView* avatarScroll = nullptr;

  protected:
    ProfileEditOverlay(const std::string& name, const std::string& photoPath, int selected,
                       const Callbacks& callbacks);

  private:
    void addAvatarScroll(engine::Sprite* panel, const ButtonCallback& onAvatar);
};
