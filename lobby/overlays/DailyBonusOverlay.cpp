/*
 * Shows a series of day boxes on a board and plays the reward once the bonus is collected. The
 * constructor builds everything from the given days, with createDayBox making each box, and keeps
 * the current day for coinStart. open replaces the base animation with a plain delayed scale under
 * a tag of its own, and close ends that action before the base resets the panel. Nothing here
 * calls showCollected, so the owner of the onCollect callback has to.
 */
#include "lobby/overlays/DailyBonusOverlay.h"

#include "engine/base/ActionEase.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/ChipsFormat.h"

namespace {
constexpr int kCoinZ = 101;
// Differs from the tag LobbyOverlay uses for its own panel action, so stopping one does not stop
// the other.
constexpr int kOpenTag = 0x10b1;
constexpr float kBoxSpacing = 125;
constexpr float kRowY = 10;  // above the panel's middle
constexpr float kCoinDrop = 55;

std::string dayPicture(int day, bool today) {
    // Day 3 gives "day3b.png" when it is today and "day3c.png" otherwise.
    return "day" + std::to_string(day) + (today ? "b" : "c") + ".png";
}
}  // namespace

DailyBonusOverlay* DailyBonusOverlay::create(const DailyBonusDays& days,
                                             const ButtonCallback& onCollect) {
    auto* overlay = new DailyBonusOverlay(days, onCollect);
    overlay->autorelease();
    return overlay;
}

// Not parked, so visibility alone hides the overlay. The panel has to exist before the loop over
// the days, because createDayBox reads its size.
DailyBonusOverlay::DailyBonusOverlay(const DailyBonusDays& days, const ButtonCallback& onCollect)
    : LobbyOverlay(false), _currentDay(days.currentDay) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));

    _panel = engine::Sprite::create("leadeboard_penal.png");
    _panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(_panel);
    // The base class holds a separate pointer to the panel. Without this call LobbyOverlay::close
    // would not scale the panel back to 0, and the first open would have nothing to grow.
    setPanel(_panel);
    const engine::Size size = _panel->getContentSize();

    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("daily_bonus_title.png");
    title->setPosition(visible.width / 2, visible.height - 40);
    addChild(title);

    chipsLabel = engine::Label::createWithSystemFont(
        "CHIPS: ₹" + std::to_string(days.currentDayChips), "arial", 36);
    chipsLabel->enableBold();
    // Anchored at its left edge, so a longer number grows to the right, away from the coin 35
    // units to the left.
    chipsLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    chipsLabel->setPosition(size.width / 2 - 100, size.height - 50);
    _panel->addChild(chipsLabel);
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("single_coin1.png");
    coin->setPosition(chipsLabel->getPositionX() - 35, chipsLabel->getPositionY());
    _panel->addChild(coin);

    congratsLabel = engine::Label::createWithSystemFont(
        "CONGRATS! YOU EARNED DAILY BONUS OF ₹" + std::to_string(days.currentDayChips), "arial",
        25);
    congratsLabel->enableBold();
    congratsLabel->setPosition(size.width / 2, 123);
    congratsLabel->setVisible(false);
    _panel->addChild(congratsLabel);

    for (int day = 1; day <= kDays; ++day) {
        _boxes[day - 1] = createDayBox(day, days);
        _panel->addChild(_boxes[day - 1]);
    }

    collectButton = frameButton("collect-bonus.png", onCollect);
    collectButton->setName("collect-bonus");
    collectButton->setPosition(size.width / 2, size.height / 2 - 220);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(collectButton);
    _panel->addChild(menu);
}

// Returns the box without a parent; the constructor adds it to the panel. The parts inside are
// placed from the box's own size, so they move along with it.
engine::Sprite* DailyBonusOverlay::createDayBox(int day, const DailyBonusDays& days) {
    const engine::Size size = _panel->getContentSize();
    const bool today = day == days.currentDay;
    engine::Sprite* box =
        engine::Sprite::createWithSpriteFrameName(today ? "bonusBG1.png" : "bonusBG2.png");
    box->setName("dayBox" + std::to_string(day));
    // The cast drops the fraction of the first box's position. With a panel 801 wide, 400.5 - 313
    // = 87.5 becomes 87, and day 3 lies at 250 + 87 = 337.
    box->setPosition(kBoxSpacing * (day - 1) + static_cast<int>(size.width / 2 - 313),
                     size.height / 2 + kRowY);
    const engine::Size boxSize = box->getContentSize();

    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(dayPicture(day, today));
    picture->setAnchorPoint(engine::Vec2(0.5f, 0));
    picture->setPosition(boxSize.width / 2, boxSize.height / 2 - 52);
    box->addChild(picture);

    // A series shorter than six days leaves the later boxes without an amount.
    std::string amount;
    // Today's amount comes from currentDayChips and not from dayChips, so it shows even when the
    // series is empty. With three amounts and today = 2, boxes 1 and 3 read dayChips[0] and
    // dayChips[2], and boxes 4 to 6 stay blank.
    if (today)
        amount = "₹" + chipsFormat(false, days.currentDayChips);
    else if (day <= static_cast<int>(days.dayChips.size()))
        amount = "₹" + chipsFormat(false, days.dayChips[day - 1]);
    engine::Label* amountLabel = engine::Label::createWithSystemFont(amount, "arial", 25);
    amountLabel->setName("amount");
    amountLabel->setPosition(boxSize.width / 2, boxSize.height / 2 - 72);
    box->addChild(amountLabel);

    engine::Label* dayLabel =
        engine::Label::createWithTTF("DAY " + std::to_string(day), "ARJULIAN.ttf", 30);
    dayLabel->setPosition(boxSize.width / 2, boxSize.height - 30);
    box->addChild(dayLabel);
    return box;
}

// Leaves out the base version on purpose of having a single scale action: calling it too would run
// the eased grow on the same panel at the same time.
void DailyBonusOverlay::open() {
    setVisible(true);
    // A repeated call restarts the pause instead of leaving two grow actions on the panel.
    _panel->stopActionByTag(kOpenTag);
    engine::Action* grow = engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                    engine::ScaleTo::create(0.2f, 1), nullptr);
    grow->setTag(kOpenTag);
    _panel->runAction(grow);
}

void DailyBonusOverlay::close() {
    // The base stops just its own tag. A grow still waiting here could otherwise enlarge the panel
    // again after the base has set it to 0.
    _panel->stopActionByTag(kOpenTag);
    LobbyOverlay::close();
}

engine::Vec2 DailyBonusOverlay::coinStart() const {
    const engine::Size size = _panel->getContentSize();
    // The range test also guards the array index, as day 0 would read before the first box. Both
    // branches give the same height: in a panel 600 high the boxes lie at 310 and the coins start
    // at 255.
    if (_currentDay >= 1 && _currentDay <= kDays) {
        const engine::Vec2 box = _boxes[_currentDay - 1]->getPosition();
        return engine::Vec2(box.x, box.y - kCoinDrop);
    }
    return engine::Vec2(size.width / 2, size.height / 2 + kRowY - kCoinDrop);
}

void DailyBonusOverlay::showCollected() {
    collectButton->setEnabled(false);
    congratsLabel->setVisible(true);
    const engine::Size size = _panel->getContentSize();
    // In panel coordinates like the start, since the coins are the panel's children; the height is
    // that of chipsLabel.
    const engine::Vec2 target(size.width / 2, size.height - 50);
    for (int i = 0; i < kCoins; ++i) {
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("single_coin1.png");
        coin->setName("flyingCoin");
        coin->setPosition(coinStart());
        _panel->addChild(coin, kCoinZ);
        // Coin i stays hidden for 0.5 + 0.025 * i seconds and then flies for 0.6, so the first
        // lands after 1.1 s and the last (i = 19) after 1.575 s. Hide comes first because a new
        // sprite is visible, and RemoveSelf keeps landed coins from piling up on the panel.
        coin->runAction(engine::Sequence::create(
            engine::Hide::create(), engine::DelayTime::create(kCoinDelay + i * kCoinSpacing),
            engine::Show::create(),
            engine::EaseBackIn::create(engine::MoveTo::create(kCoinFlight, target)),
            engine::RemoveSelf::create(), nullptr));
    }
}
