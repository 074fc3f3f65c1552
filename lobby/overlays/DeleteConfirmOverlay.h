#pragma once

#include <string>

#include "lobby/overlays/LobbyOverlay.h"
#include "screens/common/Buttons.h"

namespace engine {
class EditBox;
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// Asks before the personal data is deleted: the player types the code shown. "confirmBtn"
// (tag 1) deletes, "save" shows the personal data first, "close_icon" goes back.
class DeleteConfirmOverlay : public LobbyOverlay {
  public:
    static constexpr int kConfirmTag = 1;
    static constexpr int kCodeLabelTag = 101;
    static constexpr int kCodeBoxTag = 102;
    static constexpr int kCodeLength = 6;
    static constexpr float kInvalidShownFor = 1.0f;

    static DeleteConfirmOverlay* create(const ButtonCallback& onButton,
                                        const ButtonCallback& onClose);

    // A fresh code to type, and an empty box.
    void showCode(const std::string& code);
    // "invalid code !" in red for one second.
    void showInvalidCode();

    engine::Sprite* panelSprite = nullptr;
    engine::Label* codeLabel = nullptr;
    engine::EditBox* codeBox = nullptr;               // "codeBox"
    engine::MenuItemSprite* confirmButton = nullptr;  // "confirmBtn", tag 1
    engine::MenuItemSprite* saveButton = nullptr;     // "save"
    engine::MenuItemSprite* closeButton = nullptr;    // "close_icon"

  protected:
    DeleteConfirmOverlay(const ButtonCallback& onButton, const ButtonCallback& onClose);
};
