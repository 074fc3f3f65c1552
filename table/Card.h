#pragma once

#include <string>

#include "engine/base/Layer.h"

namespace engine {
class Sprite;
}

// One playing card on screen: the white face with its corner index, the small suit mark under
// it, the large centre picture, and the back that covers it all while the card lies face down.
// All pictures are frames of the card sheet. The card knows no game rules: it maps a value
// (2-10, 11 jack, 12 queen, 13 king, 14 ace) and a suit letter ('K' spades, 'F' clubs,
// 'L' hearts, 'C' diamonds) to frame names.
class Card : public engine::Layer {
  public:
    // An empty card without pictures.
    static Card* create();
    // Face, back (hidden), rank, suit and centre; `reserved` has no effect.
    static Card* create(int value, char suit, int reserved);

    // Shows another card on the same sprites; places, scales and the back stay as they are.
    void changeCard(int value, char suit);
    // Tilts the face with everything on it; the layer itself keeps its rotation.
    void setCardRotation(float degrees);

    // Frame names: "c_<colour>_<value>.png" (colour 'r' for hearts and diamonds, 'b' for
    // spades and clubs, ' ' for any other letter), the suit mark ("" for an unknown letter),
    // and the centre picture (the court picture for 11 to 13, the suit mark otherwise).
    static std::string rankFrameName(int value, char suit);
    static std::string suitFrameName(char suit);
    static std::string centreFrameName(int value, char suit);

    // Children of the card, owned by its tree; nullptr on an empty card. Callers show and hide
    // `back` to turn the card over.
    engine::Sprite* face = nullptr;
    engine::Sprite* back = nullptr;
    engine::Sprite* rank = nullptr;
    engine::Sprite* suit = nullptr;
    engine::Sprite* centre = nullptr;

  protected:
    Card() = default;
    Card(int value, char suit, int reserved);
};
