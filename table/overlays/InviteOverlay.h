#pragma once

#include <vector>

#include "table/overlays/TableOverlay.h"

namespace engine {
class CheckBox;
}

// Overlay 18 (state 9): the player's friends with a check box each, "sendReq" to invite the
// checked ones and the close button "back"; the boxes are in the order of the friend list.
class InviteOverlay : public TableOverlay {
  public:
    static InviteOverlay* create(const ButtonCallback& onOption);

    int checkedCount() const;
    // Enabled at full opacity, or disabled at opacity 150.
    void setSendEnabled(bool enabled);
    engine::MenuItemSprite* sendButton() const { return _send; }
    const std::vector<engine::CheckBox*>& boxes() const { return _boxes; }

  private:
    explicit InviteOverlay(const ButtonCallback& onOption);
    engine::MenuItemSprite* _send = nullptr;
    std::vector<engine::CheckBox*> _boxes;
};
