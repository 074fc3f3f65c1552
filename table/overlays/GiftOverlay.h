#pragma once

#include <string>
#include <vector>

#include "table/overlays/TableOverlay.h"

namespace engine {
class ScrollView;
}

// Overlay 21 (state 13): the gift shop for one seat or for everybody: the catalogue in rows of
// four (each gift a button tagged with its number, from 1, over its picture, name and price),
// "BUY_ALL", "BUY", the title "giftTitle.png" and the close button "back".
class GiftOverlay : public TableOverlay {
  public:
    struct Gift {
        std::string name;
        int price = 0;
        std::string pictureUrl;  // downloaded when not yet saved
        std::string savedName;   // the writable file it is kept in
    };
    struct Handlers {
        ButtonCallback onClose;
        ButtonCallback onBuy;
        ButtonCallback onSelect;
    };

    static GiftOverlay* create(Handlers handlers);

    // Builds the grid of gifts.
    void showCatalogue(const std::vector<Gift>& gifts);
    // Lights the button of gift `number` and darkens the others.
    void highlight(int number);
    const std::vector<engine::MenuItemSprite*>& giftButtons() const { return _buttons; }
    engine::ScrollView* grid() const { return _grid; }

  private:
    explicit GiftOverlay(Handlers handlers);

    Handlers _handlers;
    engine::ScrollView* _grid = nullptr;
    std::vector<engine::MenuItemSprite*> _buttons;
};
