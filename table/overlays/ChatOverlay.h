#pragma once

#include "table/overlays/TableOverlay.h"

// Overlay 14 (state 5): the table chat on "chatPanel.png" with its title "game_chat.png" and
// a close button; the history, quick messages and input fields come with the chat itself.
class ChatOverlay : public TableOverlay {
  public:
    static ChatOverlay* create(const ButtonCallback& onClose);

  private:
    explicit ChatOverlay(const ButtonCallback& onClose);
};
