#pragma once

#include "table/overlays/TableOverlay.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Overlay 16 (state 6): one profile card per seat on "leadeboard_penal.png", each with the
// seat's avatar, name and a close button; only the tapped seat's card is shown. The
// statistics, private message and share button come with the table's social features.
class ProfileCards : public TableOverlay {
  public:
    static constexpr int kSeats = 5;

    static ProfileCards* create(const ButtonCallback& onClose);

    // Shows the card of `seat` (0 to 4) and hides the other four.
    void showCard(int seat);
    void hideCards();
    engine::Sprite* card(int seat) const { return _cards[seat]; }
    engine::Sprite* avatar(int seat) const { return _avatars[seat]; }
    engine::Label* name(int seat) const { return _names[seat]; }

  private:
    explicit ProfileCards(const ButtonCallback& onClose);
    engine::Sprite* _cards[kSeats] = {};
    engine::Sprite* _avatars[kSeats] = {};
    engine::Label* _names[kSeats] = {};
};
