// The private-table overlay: the boot chosen on a slider from the server's private boots, the
// pot limit and maximum bet that follow from it, and "create" only when the boot is affordable.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "lobby/BuyInSlider.h"
#include "lobby/ChipsFormat.h"
#include "lobby/MenuMain.h"
#include "lobby/StakeAmounts.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/PrivateTableView.h"

// Builds the private-table controls and keeps the amounts shown in step with the chosen boot. A
// slider movement becomes an index into the controller's privateBuyIns, and showPrivateBoot turns
// that index into the stored boot, the derived limits and the state of the create button. The
// overlay starts on the first boot, and with no boots it shows a notice.
void MenuMain::createPrivateTableLayer() {
    privateTableView = PrivateTableView::create(
        privateTableLayer,
        {[this](engine::Ref* sender) { createPrivateTableCallBack(sender); },
         [this](engine::Ref* sender) { backBtnCallBack(sender); },
         [this](engine::Ref* sender, int type) { pTableSliderEvent(sender, type); }});
    privateTableChipsLabel = privateTableView->chipsLabel;
    const std::vector<int>& boots = GameController::getInstance()->privateBuyIns;
    const int own = SEngineIO::getInstance()->getMyChips();
    privateTableChipsLabel->setString("YOU HAVE ₹" + chipsFormat(false, own) + " CHIPS.");
    // Has to return before front() and back() below, which are undefined on an empty list.
    if (boots.empty()) {
        privateTableView->showNoBoots();
        return;
    }
    showPrivateBoot(0);
    const bool affordable = stake::canAffordPrivate(own, boots.front());
    // The first boot is shown either way; if the player cannot afford it, the knob rests at 0
    // percent and not at that boot's own position.
    privateTableView->slider->setPercent(affordable ? buyInSlider::percentFor(0, boots.size()) : 0);
    privateTableView->showEnds(chipsFormat(false, boots.front()), chipsFormat(false, boots.back()));
}

// An index outside the list is ignored: with three boots, 0 to 2 are accepted, while -1 and 3
// change nothing.
void MenuMain::showPrivateBoot(int index) {
    const std::vector<int>& boots = GameController::getInstance()->privateBuyIns;
    if (index < 0 || index >= static_cast<int>(boots.size())) return;
    const int boot = boots[index];
    privateTableView->setAffordable(
        stake::canAffordPrivate(SEngineIO::getInstance()->getMyChips(), boot));
    // Stored for each boot shown, even an unaffordable one, so the setting matches what the
    // overlay displays.
    GameController::getInstance()->setIntegerForKey(SettingsKey::kPrivateTableBoot, boot);
    privateTableView->showAmounts(chipsFormat(false, boot),
                                  chipsFormat(false, stake::privatePotLimit(boot)),
                                  chipsFormat(false, stake::privateMaxBet(boot)));
}

void MenuMain::pTableSliderEvent(engine::Ref* sender, int eventType) {
    // Other slider events, and changes made while the overlay is closed, must not alter the stored
    // boot.
    if (eventType != static_cast<int>(engine::Slider::EventType::ON_PERCENTAGE_CHANGED) ||
        !state.isPrivateTableOpen)
        return;
    auto* slider = dynamic_cast<engine::Slider*>(sender);
    if (!slider) return;
    showPrivateBoot(buyInSlider::indexAt(slider->getPercent(),
                                         GameController::getInstance()->privateBuyIns.size()));
}
