#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Layer.h"

namespace engine {
class BandedPicture;
class Sprite;
}
class Card;

// The overlay shown while the game waits for the network: a blurred snapshot of the screen
// behind it, a panel of turning coins and three aces fanning out. Built once, hidden, by the
// screen that owns it (login mode, guest profile, lobby, table) and then only shown or hidden.
class LoadingLayer : public engine::Layer {
  public:
    static LoadingLayer* create();

    // A change a screen makes to itself for the picture only, and its undoing.
    using Pose = std::function<void()>;

    // Renders `screen` (with its children, at its world place, this overlay left out) into an
    // off-screen picture of the visible size cleared to transparent black, blurs it and keeps
    // it as the backdrop, replacing an earlier one. The work is spread over the next frames
    // (a band of rows a frame, then the blur on a worker), so building a screen never holds one
    // frame for it; the backdrop appears when it is done, shown if the overlay is. `pose` and `unpose`
    // run around each band. `screen` is this overlay's ancestor, or outlives the capture.
    void captureBackdrop(engine::Node* screen, Pose pose = {}, Pose unpose = {});
    // The same for a few nodes drawn one after the other (each with its children).
    void captureBackdrop(const std::vector<engine::Node*>& parts, Pose pose = {},
                         Pose unpose = {});
    bool isCapturing() const { return _capture != nullptr; }

    // Both do nothing when the overlay is already in that state.
    void showLoading();
    void hideLoading();
    bool isShown() const { return _shown; }

    engine::Sprite* backdrop() const { return _backdrop; }
    engine::Sprite* coins() const { return _coins; }
    Card* card(int index) const { return _cards[index]; }

  protected:
    LoadingLayer();
    ~LoadingLayer() override;

  private:
    void blurCapture();
    void showBackdrop(std::vector<uint8_t> pixels, int width, int height);

    std::unique_ptr<engine::BandedPicture> _capture;  // until the backdrop is shown
    uint64_t _blurJob = 0;
    bool _shown = false;
    engine::Sprite* _backdrop = nullptr;
    engine::Sprite* _coins = nullptr;
    Card* _cards[3] = {nullptr, nullptr, nullptr};
};
