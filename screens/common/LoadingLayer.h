#pragma once

#include <vector>

#include "engine/base/Layer.h"

namespace engine {
class Sprite;
}
class Card;

// The overlay shown while the game waits for the network: a blurred snapshot of the screen
// behind it, a panel of turning coins and three aces fanning out. Built once, hidden, by the
// screen that owns it (login mode, guest profile, lobby, table) and then only shown or hidden.
class LoadingLayer : public engine::Layer {
  public:
    static LoadingLayer* create();

    // Renders `screen` (with its children, at its world place) into an off-screen picture of
    // the visible size cleared to transparent black, blurs it and keeps it as the hidden
    // backdrop, replacing an earlier one. Call it while the overlay itself is hidden.
    void captureBackdrop(engine::Node* screen);
    // The same for a few nodes drawn one after the other (each with its children).
    void captureBackdrop(const std::vector<engine::Node*>& parts);

    // Both do nothing when the overlay is already in that state.
    void showLoading();
    void hideLoading();
    bool isShown() const { return _shown; }

    engine::Sprite* backdrop() const { return _backdrop; }
    engine::Sprite* coins() const { return _coins; }
    Card* card(int index) const { return _cards[index]; }

  protected:
    LoadingLayer();

  private:
    bool _shown = false;
    engine::Sprite* _backdrop = nullptr;
    engine::Sprite* _coins = nullptr;
    Card* _cards[3] = {nullptr, nullptr, nullptr};
};
