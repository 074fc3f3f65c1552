#pragma once

namespace engine {
class Menu;
class Sprite;
}  // namespace engine
class LobbyOverlay;

// The lobby's message board: a black dim of alpha 220 over the whole overlay and the panel
// "leadeboard_penal.png" 20 below the window's middle, which becomes the overlay's panel.
engine::Sprite* addBoardPanel(LobbyOverlay* overlay);

// An empty menu at the panel's origin, for buttons placed in panel coordinates.
engine::Menu* addPanelMenu(engine::Sprite* panel);
