/*
 * Stacks four buttons that report to one callback under the names in kNames. All four are created
 * at a tournament table too, so button(index) is valid for each index; enableOffered then hides
 * the last two.
 */
#include "table/overlays/LeaveOptionsOverlay.h"

#include "engine/ui/MenuItem.h"

const char* const LeaveOptionsOverlay::kNames[kButtons] = {"CLOSE", "BACK-TO-LOBY", "STANDUP",
                                                           "SWITCHROOM"};

LeaveOptionsOverlay* LeaveOptionsOverlay::create(bool tournament, const ButtonCallback& onOption) {
    auto* overlay = new LeaveOptionsOverlay(tournament, onOption);
    overlay->autorelease();
    return overlay;
}

LeaveOptionsOverlay::LeaveOptionsOverlay(bool tournament, const ButtonCallback& onOption)
    : _tournament(tournament) {
    const engine::Size size = panelSize();
    // Relative to the panel's middle the rows are at 165, 55, -55 and -165, or 65 and -45 for a
    // tournament's two.
    const float top = size.height / 2 + 165 - (tournament ? 100 : 0);
    for (int i = 0; i < kButtons; ++i) {
        const std::string frame = "leaveOptionBtn" + std::to_string(i + 1) + ".png";
        _buttons[i] =
            addButton(kNames[i], frame, engine::Vec2(size.width / 2, top - 110 * i), onOption);
    }
    enableOffered();
}

void LeaveOptionsOverlay::enableOffered() {
    for (int i = 0; i < kButtons; ++i)
        showButton(_buttons[i], !_tournament || i < 2);
}
