// The daily bonus: the six days shown at lobby construction when a bonus was paid at login,
// collect, the coins and the count-up of the chips label to the balance.

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "lobby/MenuMain.h"

namespace {
constexpr int kDailyBonusZ = 15;
constexpr float kCountInterval = 0.05f;
constexpr unsigned kCountRepeats = 20;  // 21 runs in all
constexpr float kCountDelay = 1.1f;
// The last coin lands, then the player sees the counted balance for a while.
constexpr float kHideDelay =
    (DailyBonusOverlay::kCoins - 1) * DailyBonusOverlay::kCoinSpacing + 2.5f;
}  // namespace

void MenuMain::createDailyBonus() {
    GameController* gc = GameController::getInstance();
    DailyBonusDays days;
    days.currentDay = gc->getIntegerForKey(SettingsKey::kCurrentDay, 0);
    days.currentDayChips = gc->getIntegerForKey(SettingsKey::kCurrentDayChips, 0);
    days.dayChips = gc->dailyBonusChips;
    dailyBonusLayer = DailyBonusOverlay::create(
        days, [this](engine::Ref* sender) { collectBonusChipsCallBack(sender); });
    addChild(dailyBonusLayer, kDailyBonusZ);
    bonusChipsLabel = dailyBonusLayer->chipsLabel;
    if (gc->getIntegerForKey(SettingsKey::kIsBonus, 0) == 1) openBonusLayer();
}

void MenuMain::openBonusLayer() {
    if (state.isDailyBonusOpen) return;
    openOverlay(dailyBonusLayer, state.isDailyBonusOpen);
    GameController::getInstance()->setIntegerForKey(SettingsKey::kIsBonus, 0);
}

// No request: the server credited the bonus at login; the lobby only counts up to it.
void MenuMain::collectBonusChipsCallBack(engine::Ref*) {
    if (!state.isDailyBonusOpen) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX("sfx_btn_press.mp3");
    dailyBonusLayer->showCollected();
    const int bonus = gc->getIntegerForKey(SettingsKey::kCurrentDayChips, 0);
    engine::log("lobby: daily bonus of %d collected", bonus);
    state.displayedChips -= bonus;
    state.chipsCountStep = bonus / DailyBonusOverlay::kCoins;
    schedule([this](float dt) { updateGame(dt); }, kCountInterval, kCountRepeats, kCountDelay,
             "bonusCountUp");
    scheduleOnce([this](float dt) { hideBonusLayer(dt); }, kHideDelay, "hideBonusLayer");
}

// The back key may have closed it already; then the lobby is not touched again.
void MenuMain::hideBonusLayer(float) {
    if (!state.isDailyBonusOpen) return;
    engine::log("lobby: daily bonus closed at \"%s\"", bonusChipsLabel->getString().c_str());
    closeOverlay(dailyBonusLayer, state.isDailyBonusOpen, false);
}
