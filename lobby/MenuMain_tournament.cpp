// The knockout-tournament overlay: the buy-in chosen on a slider from the server's buy-ins, the
// entry fee and win amount that follow from it, "join" only when buy-in and fee are
// affordable, and the rules panel that the overlay flips to.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionEase.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Slider.h"
#include "lobby/BuyInSlider.h"
#include "lobby/ChipsFormat.h"
#include "lobby/MenuMain.h"
#include "lobby/StakeAmounts.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/TournamentInfoView.h"
#include "lobby/overlays/TournamentView.h"

namespace {
constexpr int kTournamentInfoZ = 15;
// Each half of the flip takes this long, so turning to the rules lasts 0.4 seconds in all.
constexpr float kFlipTime = 0.2f;
}  // namespace

// The view is built first because showTournamentBuyIn writes through tournamentView. Own chips are
// read once here for the label and the scan; showTournamentBuyIn asks for them again on each call.
void MenuMain::createTournamentLayer() {
    tournamentView = TournamentView::create(
        tournamentLayer, {[this](engine::Ref* sender) { joinTournamentBtnCallBack(sender); },
                          [this](engine::Ref* sender) { backBtnCallBack(sender); },
                          [this](engine::Ref* sender) { joinTournamentInfoBtnCallBack(sender); },
                          [this](engine::Ref* sender, int type) { sliderEvent(sender, type); }});
    tournamentChipsLabel = tournamentView->chipsLabel;
    tournamentInfoButton = tournamentView->rulesButton;
    tournamentJoinButton = tournamentView->joinButton;
    tournamentDimmedControls = tournamentView->dimmedControls();

    const int own = SEngineIO::getInstance()->getMyChips();
    tournamentChipsLabel->setString("YOU HAVE ₹" + chipsFormat(false, own));
    const std::vector<int>& buyIns = GameController::getInstance()->tableBuyIns;
    // Without buy-ins there is no index to choose, so the slider, the amounts and the stored
    // choice are left alone.
    if (buyIns.empty()) {
        tournamentView->showNoBuyIns();
        return;
    }
    // The dearest buy-in the player can pay, or the first when none or every one is payable.
    size_t unaffordable = 0;
    // The scan stops at the first buy-in that own chips cannot cover together with its fee, so it
    // relies on the list rising. With 6000 chips and buy-ins 1000, 5000 and 10000 the costs are
    // 1040, 5200 and 10400: the scan ends at 2 and index 1 is chosen.
    while (unaffordable < buyIns.size() && stake::canAffordTournament(own, buyIns[unaffordable]))
        ++unaffordable;
    const bool everyOne = unaffordable == buyIns.size();
    // Testing for 0 first keeps the index from becoming -1 when even the first buy-in is too dear.
    const int chosen = unaffordable == 0 || everyOne ? 0 : static_cast<int>(unaffordable) - 1;
    showTournamentBuyIn(chosen);
    if (everyOne) {
        tournamentView->slider->setPercent(0);
    } else {
        GameController::getInstance()->setIntegerForKey(SettingsKey::kTournamentBuyIn,
                                                        buyIns[chosen]);
        tournamentView->slider->setPercent(
            unaffordable == 0 ? 0 : buyInSlider::percentFor(chosen, buyIns.size()));
    }
}

// Serves both the first choice and later slider moves. A buy-in of 5000 shows a fee of 200 and a
// win of 25000, and is affordable from 5200 chips. An index outside the list changes nothing.
void MenuMain::showTournamentBuyIn(int index) {
    const std::vector<int>& buyIns = GameController::getInstance()->tableBuyIns;
    if (index < 0 || index >= static_cast<int>(buyIns.size())) return;
    const int buyIn = buyIns[index];
    tournamentView->setAffordable(
        stake::canAffordTournament(SEngineIO::getInstance()->getMyChips(), buyIn));
    tournamentView->showAmounts(chipsFormat(false, buyIn),
                                chipsFormat(false, stake::tournamentEntryFee(buyIn)),
                                chipsFormat(false, stake::tournamentWinAmount(buyIn)));
}

void MenuMain::sliderEvent(engine::Ref* sender, int eventType) {
    if (eventType != static_cast<int>(engine::Slider::EventType::ON_PERCENTAGE_CHANGED) ||
        !state.isTournamentOpen)
        return;
    auto* slider = dynamic_cast<engine::Slider*>(sender);
    const std::vector<int>& buyIns = GameController::getInstance()->tableBuyIns;
    // A sender that is not a slider gives -1, which ends the call before the list is indexed.
    const int index = slider ? buyInSlider::indexAt(slider->getPercent(), buyIns.size()) : -1;
    if (index < 0) return;
    showTournamentBuyIn(index);
    GameController::getInstance()->setIntegerForKey(SettingsKey::kTournamentBuyIn, buyIns[index]);
}

void MenuMain::createTournamentInfoLayer() {
    tournamentInfoLayer = LobbyOverlay::create(false);
    addChild(tournamentInfoLayer, kTournamentInfoZ);
    tournamentInfoView = TournamentInfoView::create(
        tournamentInfoLayer, [this](engine::Ref* sender) { backBtnCallBack(sender); });
}

// The open flag is set before the animation starts, so a second press during the flip is turned
// away by the guard.
void MenuMain::joinTournamentInfoBtnCallBack(engine::Ref*) {
    if (!state.isTournamentOpen || state.isResultOpen || state.isTournamentInfoOpen) return;
    state.isTournamentInfoOpen = true;
    GameController::getInstance()->playSFX("sfx_btn_press.mp3");
    tournamentInfoButton->setVisible(false);
    tournamentView->panel->runAction(engine::ScaleTo::create(kFlipTime, 0, 1));
    tournamentInfoLayer->setVisible(true);
    // The delay equals the time the tournament panel needs to shrink to zero width, so the rules
    // panel grows only once the other is edge-on. The nullptr ends the action list.
    tournamentInfoView->panel->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFlipTime),
        engine::EaseBackOut::create(engine::ScaleTo::create(kFlipTime, 1)), nullptr));
}
