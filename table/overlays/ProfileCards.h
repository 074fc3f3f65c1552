#pragma once

#include "table/overlays/TableOverlay.h"
#include "table/overlays/TextBoxes.h"

namespace engine {
class EditBox;
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// Overlay 16 (state 6): one profile card per seat on "leadeboard_penal.png", each with the
// seat's avatar, level star, name, chips, chips won and hands won; only the tapped seat's card
// is shown. Below the cards, shared by all: the private message box "privateChat" with its send
// button (another seat's card) or the share button (the own card).
class ProfileCards : public TableOverlay {
  public:
    static constexpr int kSeats = 5;

    struct Handlers {
        ButtonCallback onClose;
        ButtonCallback onSend;
        ButtonCallback onShare;
        TextBoxEvents boxes;
    };

    static ProfileCards* create(Handlers handlers);

    // Shows the card of `seat` (0 to 4) and hides the other four.
    void showCard(int seat);
    void hideCards();
    // The own card offers sharing; another seat's the private message.
    void offerPrivateMessage(bool offer);

    engine::Sprite* card(int seat) const { return _cards[seat].card; }
    engine::Sprite* avatar(int seat) const { return _cards[seat].avatar; }
    engine::Label* name(int seat) const { return _cards[seat].name; }
    engine::Label* level(int seat) const { return _cards[seat].level; }
    engine::Label* chips(int seat) const { return _cards[seat].chips; }
    engine::Label* chipsWon(int seat) const { return _cards[seat].chipsWon; }
    engine::Label* handsWon(int seat) const { return _cards[seat].handsWon; }
    engine::EditBox* privateBox() const { return _privateBox; }
    engine::MenuItemSprite* sendButton() const { return _send; }
    engine::MenuItemSprite* shareButton() const { return _share; }

  private:
    struct Card {
        engine::Sprite* card = nullptr;
        engine::Sprite* avatar = nullptr;
        engine::Label* name = nullptr;
        engine::Label* level = nullptr;
        engine::Label* chips = nullptr;
        engine::Label* chipsWon = nullptr;
        engine::Label* handsWon = nullptr;
    };

    explicit ProfileCards(Handlers handlers);
    Card buildCard();
    void buildSharedRow();

    Handlers _handlers;
    Card _cards[kSeats];
    engine::Scale9Sprite* _privateField = nullptr;
    engine::EditBox* _privateBox = nullptr;
    engine::MenuItemSprite* _send = nullptr;
    engine::MenuItemSprite* _share = nullptr;
};
