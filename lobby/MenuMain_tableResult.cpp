// The popup of the last table stay's result, shown once when the player comes back from a
// table having won or lost.

#include "app/GameController.h"
#include "lobby/MenuMain.h"

namespace {
constexpr int kResultZ = 5;
}  // namespace

void MenuMain::gameWinInstruction() {
    resultLayer = TableResultPopup::create(
        GameController::getInstance()->lastSessionResult,
        [this](engine::Ref* sender) { backBtnCallBack(sender); },
        [this](engine::Ref* sender) { rateCallBack(sender); });
    addChild(resultLayer, kResultZ);
    openOverlay(resultLayer, state.isResultOpen);
}
