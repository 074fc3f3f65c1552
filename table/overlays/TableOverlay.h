#pragma once

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/base/Types.h"
#include "screens/common/Buttons.h"

namespace engine {
class LayerColor;
class Menu;
}  // namespace engine

// What most table overlays are: a black veil of opacity 220 over the table and a panel in
// the middle of the window whose horizontal scale is 0 while closed. The overlay holds no
// game rule; its owner passes the button handlers in and decides when it opens.
class TableOverlay : public engine::Layer {
  public:
    // Shows the layer; with `grow` the panel waits 0.2 s and grows to full size with a
    // back-out ease, otherwise it is shown at full size at once.
    void open(bool grow);
    // Hides the layer and folds the panel back to horizontal scale 0.
    void close();
    // Folds a folding panel back to horizontal scale 0 without hiding the layer.
    void foldPanel();

    engine::Sprite* panel() const { return _panel; }
    engine::Size panelSize() const;
    engine::Menu* menu() const { return _menu; }

  protected:
    // `panelFile` is a picture file; an empty name makes an overlay without a panel. A panel
    // that is not `folded` keeps its full size while closed and simply appears.
    explicit TableOverlay(const std::string& panelFile = "leadeboard_penal.png",
                          bool folded = true);

    // A button of a sheet frame on the panel, named `name`.
    engine::MenuItemSprite* addButton(const std::string& name, const std::string& frameName,
                                      const engine::Vec2& at, const ButtonCallback& callback);
    // The panel's "close_icon.png" at (panel width - 20, panel height - 35).
    engine::MenuItemSprite* addCloseButton(const std::string& name, const ButtonCallback& callback);
    // A sheet frame at a window place, above the panel (overlay titles).
    engine::Sprite* addTitle(const std::string& frameName, const engine::Vec2& at);

    engine::Size _window;

  private:
    engine::LayerColor* _veil = nullptr;
    engine::Sprite* _panel = nullptr;
    engine::Menu* _menu = nullptr;
    bool _folded = true;
};
