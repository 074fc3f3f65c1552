#pragma once

#include <string>

#include "screens/common/Buttons.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
struct Vec2;
}  // namespace engine
class LobbyOverlay;

// The lobby's message board: a black dim of alpha 220 over the whole overlay and the panel
// "leadeboard_penal.png" `below` under the window's middle, which becomes the overlay's panel.
engine::Sprite* addBoardPanel(LobbyOverlay* overlay, float below = 20);

// An empty menu at the panel's origin, for buttons placed in panel coordinates.
engine::Menu* addPanelMenu(engine::Sprite* panel);

// A button of a sprite-sheet picture named `name`, added to `menu` at `at`.
engine::MenuItemSprite* addMenuButton(engine::Menu* menu, const std::string& frame,
                                      const std::string& name, const engine::Vec2& at,
                                      const ButtonCallback& callback);

// The panel's "close_icon.png" at (panel width - 20, panel height - 35).
engine::MenuItemSprite* addCloseButton(engine::Menu* menu, const engine::Sprite* panel,
                                       const ButtonCallback& onClose);

// A text of "ARJULIAN.ttf" added to `parent` at `at`.
engine::Label* addText(engine::Node* parent, const std::string& text, float size,
                       const engine::Vec2& at);
