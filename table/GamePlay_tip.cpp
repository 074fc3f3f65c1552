// The dealer tip: choosing the amount, paying it, and the dealer's thanks when any seat tips.

#include "app/GameController.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Animation.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/MenuItem.h"
#include "net/detail/JsonRead.h"
#include "screens/common/Buttons.h"
#include "table/GamePlay.h"
#include "table/Player.h"
#include "table/overlays/DealerTipOverlay.h"
#include "table/rules/SeatNumbers.h"
#include "table/rules/TipAmount.h"

namespace {
constexpr int kTipFrames = 8;
constexpr float kTipFrameTime = 0.1f;
constexpr unsigned kTipLoops = 2;

// A disabled button is also dimmed, so the player can see that the limit is reached.
void enableStep(engine::MenuItemSprite* button, bool enabled) {
    button->setEnabled(enabled);
    button->setOpacity(enabled ? 255 : 150);
}

std::string tipText(int amount) {
    return "₹" + std::to_string(amount);
}
}  // namespace

// One callback serves the four buttons of the tip overlay and tells them apart by the sender's
// name. The chosen amount lives in state.tipAmount, and each change must update the label and both
// step buttons with it.
void GamePlay::tipOption(engine::Ref* sender) {
    if (state.gameState != kDealerTip) return;
    GameController* gc = GameController::getInstance();
    gc->playSFX("sfx_btn_press.mp3");
    DealerTipOverlay* tipLayer = overlays.tip;
    const std::string option = senderName(sender);
    if (option == "TIP_PLUS") {
        state.tipAmount = tip::raised(state.tipAmount);
        // After a raise there is room to go down again, so minus opens without a test; only plus
        // may have reached its limit. The lowering branch mirrors this.
        enableStep(tipLayer->minusButton(), true);
        enableStep(tipLayer->plusButton(), tip::canRaise(state.tipAmount));
        tipLayer->amount()->setString(tipText(state.tipAmount));
    } else if (option == "TIP_MINUS") {
        state.tipAmount = tip::lowered(state.tipAmount);
        enableStep(tipLayer->plusButton(), true);
        enableStep(tipLayer->minusButton(), tip::canLower(state.tipAmount));
        tipLayer->amount()->setString(tipText(state.tipAmount));
    } else if (option == "TIP_BACK") {
        setGameState(kTable);
    } else if (option == "TIP_SENT") {
        // A tip equal to the player's chips is still allowed; only a larger one is refused.
        if (SEngineIO::getInstance()->getMyChips() < state.tipAmount) {
            // The step through kTable lets enterTable hide the tip overlay, which the entry action
            // of kLowChips does not do.
            setGameState(kTable);
            setGameState(kLowChips);
            return;
        }
        gc->setAnalyticsOperation("Dealer_tip");
        // Must come before the reset below, or the starting amount would be sent instead of the
        // chosen one.
        SEngineIO::getInstance()->sendTip(seatNumberOfIndex(state.localSeatIndex), state.tipAmount);
        // Back to the starting amount, from which both steps are open again.
        state.tipAmount = tip::kStart;
        tipLayer->amount()->setString(tipText(state.tipAmount));
        enableStep(tipLayer->plusButton(), true);
        enableStep(tipLayer->minusButton(), true);
        setGameState(kTable);
    }
}

// Plays the thanks for the seat named by the server, whether it is the local one or another. A
// failed status, a missing seat number or an empty slot ends it without any display.
void GamePlay::onDelarTip(int status, SEngineIO::Document& document) {
    if (status != 0) return;
    const json::Value* data = json::member(document, "data");
    int seatNumber = 0;
    if (!data || !json::readIfNumber(*data, "sno", seatNumber)) return;
    const std::optional<int> index = seatIndexFromWire(seatNumber, "DT sno");
    if (!index || !state.seats[*index]) return;
    Player* seat = state.seats[*index];
    showDelarMsg(seat->nameLabel->getString() + " thanks for tip.");
    seat->coinAnimation(true, json::asInt(json::member(data, "chips")));
    delarTipAnimation(0);
}

// Builds the animation from the cached frames tipAnim1.png to tipAnim8.png. A frame that is not
// found is skipped and shortens the animation; with none at all nothing is shown, since the sprite
// needs a first frame.
void GamePlay::delarTipAnimation(float) {
    std::vector<engine::SpriteFrame*> frames;
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (int i = 1; i <= kTipFrames; ++i) {
        if (engine::SpriteFrame* frame =
                cache->getSpriteFrameByName("tipAnim" + std::to_string(i) + ".png"))
            frames.push_back(frame);
    }
    if (frames.empty()) return;
    engine::Sprite* thanks = engine::Sprite::createWithSpriteFrame(frames.front());
    thanks->setName("tipAnimation");
    const engine::Size dealer = nodes.dealer->getContentSize();
    thanks->setPosition(dealer.width / 2 - 5, dealer.height / 2 + 45);
    // As a child of the dealer the sprite is placed in the dealer's own coordinates and moves with
    // it.
    nodes.dealer->addChild(thanks, 1);
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kTipFrameTime);
    // With all eight frames one pass takes 0.8 seconds, so two loops last 1.6 seconds.
    animation->setLoops(kTipLoops);
    // The sprite removes itself at the end, so repeated tips do not pile up on the dealer.
    thanks->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::RemoveSelf::create(), nullptr));
}
