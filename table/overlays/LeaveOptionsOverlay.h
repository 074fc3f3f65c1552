#pragma once

#include "table/overlays/TableOverlay.h"

// Overlay 17: "CLOSE", "BACK-TO-LOBY", "STANDUP", "SWITCHROOM" one under the other. At a
// tournament table only the first two are offered, 100 points lower.
class LeaveOptionsOverlay : public TableOverlay {
  public:
    static constexpr int kButtons = 4;
    static const char* const kNames[kButtons];

    static LeaveOptionsOverlay* create(bool tournament, const ButtonCallback& onOption);

    // Enables every offered button (a press disables its own until the next opening).
    void enableOffered();
    engine::MenuItemSprite* button(int index) const { return _buttons[index]; }

  private:
    LeaveOptionsOverlay(bool tournament, const ButtonCallback& onOption);
    bool _tournament;
    engine::MenuItemSprite* _buttons[kButtons] = {};
};
