#include "table/overlays/BettingPanel.h"

BettingPanel* BettingPanel::create() {
    auto* panel = new BettingPanel();
    panel->autorelease();
    return panel;
}
