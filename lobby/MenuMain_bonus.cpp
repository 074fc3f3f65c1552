// Daily bonus, rewarded video with its waiting clock, and the table-result popup.
// Placeholder bodies: this section is built on its own branch and replaces this file whole.

#include "lobby/MenuMain.h"

void MenuMain::initVideoClock() {}
void MenuMain::createDailyBonus() {}
void MenuMain::openBonusLayer() {}
void MenuMain::collectBonusChipsCallBack(engine::Ref*) {}
void MenuMain::hideBonusLayer(float) {}
void MenuMain::freeChipsBtnCallBack(engine::Ref*) {}
void MenuMain::createVideoConfirmLayer() {}
void MenuMain::videoConfirmLayerCallBack(engine::Ref*) {}
void MenuMain::enableRewardedBtn() {}
void MenuMain::addRewardedChips() {}
void MenuMain::loadVideoAds() {}
void MenuMain::onRewardVideoBonus(int, std::string) {}
void MenuMain::createRewardedBonus() {}
void MenuMain::rewardBonusOkCallBack(engine::Ref*) {}
void MenuMain::updateVideoBtnTimer(float) {}
void MenuMain::gameWinInstruction() {}
