#pragma once

#include "table/overlays/TableOverlay.h"

// Overlay 10: the table's sound and meter switches. Row 0 "Background" (music), row 1
// "Effect" (sound effects), row 2 "meter" (strength meter); each toggle shows
// "panel_on.png" or "panel_off.png" and carries its row number as tag.
class SettingsOverlay : public TableOverlay {
  public:
    static constexpr int kRows = 3;
    static const char* const kToggleNames[kRows];
    static const char* const kStoredKeys[kRows];

    // `onClose` is the close button "back"; `onOption` every toggle.
    static SettingsOverlay* create(const ButtonCallback& onClose, const ButtonCallback& onOption);

    // The row of a toggle name, -1 for any other name.
    static int rowOf(const std::string& toggleName);
    // Shows the picture of the switch state.
    void showSwitch(int row, bool on);
    engine::MenuItemSprite* toggle(int row) const { return _toggles[row]; }

  private:
    SettingsOverlay(const ButtonCallback& onClose, const ButtonCallback& onOption);
    engine::MenuItemSprite* _toggles[kRows] = {};
};
