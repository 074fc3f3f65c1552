// The turn ring, the flying coins and the winner's sparkle.

#include <cmath>

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Animation.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "net/SEngineIO.h"
#include "table/Player.h"

namespace {

// Among the panel's children this lies above the plate and the chat bubble, both at 1, and below a
// card being dealt, at 10.
constexpr int kCoinZ = 5;
constexpr float kCoinGap = 0.1f;

const char* coinFrame(int i) {
    return i % 2 == 0 ? "single_coin1.png" : "single_coin2.png";
}

// The room's turn time is in milliseconds; one the server cannot mean (negative, not a
// number) runs the ring out at once instead of stopping the game on a bad duration.
float ringSeconds(double turnTimerMs) {
    // For example 20000 ms gives 20 s. The finite check also turns away infinity, which would pass
    // the test for more than 0.
    const double seconds = turnTimerMs / 1000;
    return std::isfinite(seconds) && seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

// A transparent coin at `from` that after i gaps shows, flies to `to` in 0.5 s and goes.
void flyCoin(engine::Node* layer, int i, const engine::Vec2& from, const engine::Vec2& to) {
    auto* coin = engine::Sprite::createWithSpriteFrameName(coinFrame(i));
    coin->setPosition(from);
    coin->setOpacity(0);
    layer->addChild(coin, kCoinZ);
    // Coins share one start call and are spread only by their delay: coin 0 leaves at once, coin 4
    // after 0.4 s and lands at 0.9 s. The fades of length 0 act as switches, so waiting coins are
    // not seen piled up at the start. The last step takes the sprite off the layer, so nobody has
    // to keep a pointer to it.
    coin->runAction(engine::Sequence::create(
        engine::DelayTime::create(i * kCoinGap), engine::FadeTo::create(0, 255),
        engine::MoveTo::create(0.5f, to), engine::FadeTo::create(0, 0),
        engine::RemoveSelf::create(), nullptr));
}

}  // namespace

void Player::show_D() {
    timerPanel->setVisible(true);
    // Without this a second call would leave two runs setting the percentage of the same ring.
    // When the run ends the empty ring stays on show until hide_D.
    timerRing->stopActionByTag(kRingTag);
    timerRing->setPercentage(100);
    const float seconds = ringSeconds(SEngineIO::getInstance()->currentRoom.turnTimer);
    auto* run = engine::ProgressFromTo::create(seconds, 100, 0);
    run->setTag(kRingTag);
    timerRing->runAction(run);
}

void Player::hide_D() {
    timerRing->stopActionByTag(kRingTag);
    timerPanel->setVisible(false);
}

void Player::coinAnimation(bool towardsDealer, int amount) {
    const engine::Vec2 centre(_window.width / 2, _window.height / 2);
    // The sign chooses the picture as well as the amount: a negative value is never printed, while
    // 0 takes the path below and flies with a "₹0"-style tag.
    if (amount < 0) {
        const engine::Vec2 to = towardsDealer ? centre + engine::Vec2(0, 100) : centre;
        for (int i = 0; i < 5; ++i)
            flyCoin(this, i, seatPoint(), to);
        return;
    }

    auto* coin = engine::Sprite::createWithSpriteFrameName(coinFrame(0));
    coin->setPosition(seatPoint() - engine::Vec2(70, 0));
    // The tag and its text are children of the coin, so they grow from nothing together with it
    // and need no actions of their own.
    coin->setScale(0);
    addChild(coin, kCoinZ);

    const engine::Size coinSize = coin->getContentSize();
    auto* tag = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    // The tag's centre lies 80 beyond the coin's right edge, and order -1 draws it behind the
    // coin.
    tag->setPosition(coinSize.width + 80, coinSize.height / 2);
    tag->setScaleX(0.8f);
    coin->addChild(tag, -1);

    auto* text = engine::Label::createWithSystemFont("₹" + getChipsFormat(amount), "arial", 35);
    text->enableBold();
    const engine::Size tagSize = tag->getContentSize();
    text->setPosition(tagSize.width / 2, tagSize.height / 2);
    tag->addChild(text);

    // This coin aims 60 left of the centre, with its tag reaching out to the right, and 160 up for
    // the dealer, where the plain coins above use 100.
    const engine::Vec2 to = centre + engine::Vec2(-60, towardsDealer ? 160 : 0);
    coin->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1),
                                             engine::MoveTo::create(0.8f, to),
                                             engine::RemoveSelf::create(), nullptr));
}

// The boot's flight turned round: the coins start at the centre and the last of the ten lands
// after 0.9 + 0.5 = 1.4 s.
void Player::winCoinAnimation() {
    const engine::Vec2 centre(_window.width / 2, _window.height / 2);
    for (int i = 0; i < 10; ++i)
        flyCoin(this, i, centre, seatPoint());
}

void Player::winAnimation(std::string kindOfWin) {
    auto* sparkle = engine::Sprite::createWithSpriteFrameName("winAnimate1.png");
    const engine::Size plate = background->getContentSize();
    sparkle->setPosition(plate.width / 2, plate.height / 2);
    if (kindOfWin == "self") {
        sparkle->setScaleX(1.8f);
    } else if (kindOfWin == "C") {
        sparkle->setScale(1.35f);
    }
    // Order 1 lies above the avatar and labels but below the crown and turn ring at 2 and the
    // cards at 1000.
    background->addChild(sparkle, 1);

    auto* animation = engine::Animation::create();
    for (const char* frame : {"winAnimate1.png", "winAnimate2.png", "winAnimate3.png",
                              "winAnimate4.png", "winAnimate1.png"}) {
        animation->addSpriteFrameWithFileName(frame);
    }
    // Five frames of 0.2 s make a loop of 1 s, so four loops keep the sparkle for 4 s before it
    // removes itself.
    animation->setDelayPerUnit(0.2f);
    animation->setLoops(4);
    sparkle->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                                engine::RemoveSelf::create(), nullptr));
}
