#pragma once

#include "engine/base/Layer.h"

// One overlay of the lobby: a layer built once, hidden, holding a panel that grows from 0 to
// full size when it opens. A parked overlay waits at x = 10000 while hidden, so nothing of it
// can be touched, and comes to the origin when it opens. The lobby keeps the open flags and
// the lobby-wide consequences (MenuMain::openOverlay / closeOverlay); this class only shows.
class LobbyOverlay : public engine::Layer {
  public:
    static constexpr float kParkedX = 10000.0f;

    // An overlay with no panel yet; `parked` chooses where it waits while hidden.
    static LobbyOverlay* create(bool parked);

    // The node that scales open; it starts at scale 0. Replaces an earlier panel reference
    // (the node itself belongs to whoever added it to the tree).
    void setPanel(engine::Node* panel);
    engine::Node* panel() const { return _panel; }
    bool isParked() const { return _parked; }

    // Shows the layer (back at the origin when parked) and opens the panel: a 0.1 s pause,
    // then a back-out scale to 1 over 0.8 s.
    virtual void open();
    // Runs only the panel's opening animation again (a layer that stayed visible).
    void animatePanelOpen();
    // Hides the layer (parked again when parked) and sets the panel's scale to 0 at once.
    virtual void close();

  protected:
    explicit LobbyOverlay(bool parked);

  private:
    bool _parked;
    engine::Node* _panel = nullptr;
};
