#pragma once

#include "engine/base/Scene.h"

namespace demo {

// Shows the engine at work: cards from the card sheet spinning on a turning, scaled holder,
// pictures from the main sheet, a half-opaque panel with boxed labels (with the rupee sign),
// and a clipped ticker of labels scrolling inside a window.
//
// Named nodes: "cards", "panel", "pot", "notes", "clip", "ticker". Layout constants below are
// what the demo test samples.
class DemoScene : public engine::Scene {
  public:
    static DemoScene* create();

    static constexpr float kPanelX = 820, kPanelY = 380, kPanelW = 400, kPanelH = 300;
    static constexpr float kClipX = 820, kClipY = 60, kClipW = 400, kClipH = 240;

  private:
    DemoScene() = default;
    void build();
    void addCards();
    void addSheetPictures();
    void addPanel();
    void addTicker();
};

}  // namespace demo
