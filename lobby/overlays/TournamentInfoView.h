#pragma once

#include "engine/base/Node.h"
#include "screens/common/Buttons.h"

namespace engine {
class Sprite;
}
class LobbyOverlay;

// The tournament rules: a panel with its title and the rules text, and a close button. It
// sits on its container at scale 0, so nothing shows until the tournament panel flips to it.
class TournamentInfoView : public engine::Node {
  public:
    static const char* const kRulesText;

    static TournamentInfoView* create(LobbyOverlay* container, const ButtonCallback& onClose);

    engine::Sprite* panel = nullptr;

  private:
    TournamentInfoView(LobbyOverlay* container, const ButtonCallback& onClose);
};
