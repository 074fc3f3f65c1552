#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "screens/common/Buttons.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
class LobbyOverlay;

// The list of pending invitations: one row per inviting friend with its number, a picture,
// the name, an accept and a decline button tagged with the row's index.
class NotificationListView : public engine::Node {
  public:
    static constexpr float kRowHeight = 90;
    static constexpr float kListWidth = 500;

    struct Callbacks {
        ButtonCallback onAccept;   // "checkbox1"
        ButtonCallback onDecline;  // "deny"
        ButtonCallback onClose;
    };

    static NotificationListView* create(LobbyOverlay* container, const Callbacks& callbacks);

    // Replaces the list by one of these names (already cut), showing its top.
    void showRows(const std::vector<std::string>& names);

    engine::Sprite* panel = nullptr;
    engine::ScrollView* list = nullptr;

  private:
    NotificationListView(LobbyOverlay* container, const Callbacks& callbacks);
    engine::ScrollView* createList(float contentHeight) const;

    Callbacks _callbacks;
};
