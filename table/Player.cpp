// Building the seat, its labels, the gift slot and the chat bubble.

#include "table/Player.h"

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/services/Log.h"
#include "engine/ui/ProgressTimer.h"
#include "table/rules/ChipsFormat.h"
#include "table/rules/NameFormat.h"
#include "table/rules/SeatNumbers.h"

namespace {

constexpr const char* kSystemFont = "arial";
constexpr float kLabelSize = 20;
constexpr float kCelebrityHeaderSize = 25;
constexpr float kChatSize = 23;
constexpr float kBubbleRise = 90;

// Children are placed in their parent's own coordinates, which start at its lower left corner, so
// half the content size is the parent's middle wherever the parent stands.
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

// Other leaves the switch to reach the last return, so a kind added later without its own case
// also gets the ordinary plate.
const char* plateFrame(SeatKind kind) {
    switch (kind) {
        case SeatKind::Celebrity:
            return "celebrity.png";
        case SeatKind::Local:
            return "playing_player_bg.png";
        case SeatKind::Other:
            break;
    }
    return "player_bg.png";
}

}  // namespace

Player* Player::create(int seatIndex, int localSeatIndex, std::string name, int chips,
                       int /*isRobot*/, std::string userType) {
    // The leading :: is needed because inside the class the plain name means the member
    // seatOffset, not the free function from the table rules.
    const std::optional<int> offset = ::seatOffset(seatIndex, localSeatIndex);
    if (!offset) {
        engine::log("player: seat %d seen from seat %d is no seat of the table, not built",
                    seatIndex, localSeatIndex);
        return nullptr;
    }
    return engine::autoreleased(
        new Player(seatIndex, *offset, std::move(name), chips, std::move(userType)));
}

// Members are initialised in the order the header declares them. kind stands before userType
// there, so type is still whole when it is compared with "C" and is moved away only afterwards. In
// the body buildPlate must run first, since the other three builders hang their nodes on the
// background or measure it.
Player::Player(int seat, int offset, std::string userName, int chips, std::string type)
    : seatIndex(seat),
      seatOffset(offset),
      kind(seatKindOf(offset == 0, type == "C")),
      userType(std::move(type)),
      name(std::move(userName)),
      _window(engine::Director::getInstance()->getWinSize()) {
    buildPlate();
    buildLabels(chips);
    buildGiftAndChat();
    buildMeterAndCards();
}

// The background is a direct child of the panel, so this point suits other children of the panel,
// such as the chat bubble, flying coins and dealt cards. It is not a point inside the plate.
engine::Vec2 Player::seatPoint() const {
    return background->getPosition();
}

// The layout depends on the plate's size, so the background must already exist. The builders use
// the result for children of the background, in the plate's coordinates.
SeatParts Player::partsOfSeat() const {
    return seatParts(kind, background->getContentSize(), isLeftSideOffset(seatOffset));
}

void Player::buildPlate() {
    background = engine::Sprite::createWithSpriteFrameName(plateFrame(kind));
    background->setPosition(seatPosition(seatOffset, _window));
    // Fading the background now fades its children with it. The chat bubble and the flying coins
    // hang on the panel itself and are not affected.
    background->setCascadeOpacityEnabled(true);
    addChild(background, 1);

    const SeatParts parts = partsOfSeat();

    avatar = engine::Sprite::createWithSpriteFrameName("player_male.png");
    avatar->setPosition(parts.avatar);
    // A celebrity seat keeps the node but hides it. The sitHere sprite hangs on the avatar, so it
    // cannot show there either, whatever its own flag says.
    avatar->setVisible(kind != SeatKind::Celebrity);
    background->addChild(avatar);

    sitHere = engine::Sprite::createWithSpriteFrameName("sitHere.png");
    sitHere->setPosition(centreOf(avatar));
    sitHere->setVisible(false);
    avatar->addChild(sitHere);

    crown = engine::Sprite::createWithSpriteFrameName("crown.png");
    crown->setScale(0.9f);
    crown->setPosition(parts.crown);
    crown->setVisible(false);
    background->addChild(crown, 2);

    timerPanel = engine::Sprite::createWithSpriteFrameName("time_penal.png");
    timerPanel->setPosition(parts.timerPanel);
    timerPanel->setVisible(false);
    background->addChild(timerPanel, 2);

    // The ring is a child of the timer panel, so show_D and hide_D switch both by the panel's
    // visibility alone. It starts full and show_D runs it down to 0.
    timerRing =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("time_line.png"));
    timerRing->setType(engine::ProgressTimer::Type::RADIAL);
    timerRing->setReverseDirection(false);
    timerRing->setPosition(centreOf(timerPanel) - engine::Vec2(0, 1));
    timerRing->setPercentage(100);
    timerPanel->addChild(timerRing, 10);
}

void Player::buildLabels(int chips) {
    const SeatParts parts = partsOfSeat();

    // "Boot" is only a starting text. The label stays hidden until setHeader gives it a word or
    // setHeaderVisible shows it.
    headerLabel = engine::Label::createWithTTF(
        "Boot", kHeaderFont, kind == SeatKind::Celebrity ? kCelebrityHeaderSize : kLabelSize);
    headerLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    headerLabel->setPosition(parts.header);
    headerLabel->setVisible(false);
    background->addChild(headerLabel);

    // The text has the same form as in updatePlayerChips, but that method cannot be used here: it
    // ends in setBottom, which needs the label to exist and would show it at once.
    bottomText = "₹ " + getChipsFormat(chips);
    bottomLabel = engine::Label::createWithSystemFont(bottomText, kSystemFont, kLabelSize);
    bottomLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bottomLabel->setPosition(parts.bottom);
    bottomLabel->setVisible(false);
    background->addChild(bottomLabel);

    // Only the label gets the shortened name; the member name keeps the full one.
    nameLabel = engine::Label::createWithTTF(cutName(name, 5, 7, "..."), kHeaderFont, kLabelSize);
    nameLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    nameLabel->setPosition(parts.name);
    nameLabel->setVisible(false);
    background->addChild(nameLabel);
}

void Player::buildGiftAndChat() {
    const SeatParts parts = partsOfSeat();

    giftPanel = engine::Sprite::createWithSpriteFrameName("gift_penal.png");
    giftPanel->setPosition(parts.giftPanel);
    giftPanel->setVisible(false);
    // The order 1001 puts the gift above the seat's cards, which are added to the same background
    // at 1000.
    background->addChild(giftPanel, 1001);

    giftPicture = engine::Sprite::create("gift7.png");
    giftPicture->setPosition(centreOf(giftPanel));
    giftPicture->setScale(1.2f);
    giftPanel->addChild(giftPicture);

    chatBubble = engine::Sprite::createWithSpriteFrameName("msg_panel.png");
    chatBubble->setPosition(seatPoint() + engine::Vec2(0, kBubbleRise));
    // The bubble is hidden by scale 0, not by the visible flag, because displayChatMsg opens and
    // closes it by scaling. The content size read below ignores the scale, so the text box still
    // gets its full measure.
    chatBubble->setScale(0);
    addChild(chatBubble, 1);

    const engine::Size bubble = chatBubble->getContentSize();
    // The box is 20 narrower and 10 lower than the bubble. Centred, that leaves a margin of 10 at
    // each side and 5 above and below.
    chatText = engine::Label::createWithTTF(
        "", kHeaderFont, kChatSize, engine::Size(bubble.width - 20, bubble.height - 10),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    chatText->setTextColor(engine::Color4B::BLACK);
    chatText->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    chatText->setPosition(centreOf(chatBubble));
    chatBubble->addChild(chatText);
}

void Player::setHeader(std::string text) {
    // text is empty or unspecified after the move, so everything below reads headerText.
    headerText = std::move(text);
    headerLabel->setString(headerText);
    headerLabel->setVisible(true);
    // A new word ends the pulse of the last one, so it never stays squashed.
    headerLabel->stopActionByTag(kHeaderPulseTag);
    // Stopping the pulse leaves the scale where it was, which can be a width near 0 in the middle
    // of a flip.
    headerLabel->setScale(1);
    if (headerText != "PACK" && headerText != "WINNER") return;

    auto* flip = engine::Sequence::create(engine::ScaleTo::create(0.2f, 0, 1.5f),
                                          engine::ScaleTo::create(0.2f, 1.5f, 1.5f), nullptr);
    // The pulse grows for 0.5 s, flips twice at 0.4 s each and shrinks back for 0.2 s, 1.5 s in
    // all. The tag goes on this outer sequence, so stopping it ends the nested flips too.
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.5f),
                                           engine::Repeat::create(flip, 2),
                                           engine::ScaleTo::create(0.2f, 1, 1), nullptr);
    pulse->setTag(kHeaderPulseTag);
    headerLabel->runAction(pulse);
}

void Player::setHeaderVisible(bool visible) {
    headerLabel->setVisible(visible);
}

// Setting a text also shows the label, so a chips update after displayPlayerName(false) brings it
// back.
void Player::setBottom(std::string text) {
    bottomText = std::move(text);
    bottomLabel->setString(bottomText);
    bottomLabel->setVisible(true);
}

void Player::displayPlayerName(bool visible) {
    bottomLabel->setVisible(visible);
}

void Player::updatePlayerChips(int amount) {
    setBottom("₹ " + getChipsFormat(amount));
}

std::string Player::getChipsFormat(int amount) {
    return seatChipsFormat(amount);
}

void Player::displayChatMsg(std::string text) {
    // A message that arrives while another is open takes over the bubble: the old closing step is
    // dropped and the new run starts from the current scale. Each run lasts 2.4 s: 0.2 to open, 2
    // to read, 0.2 to close.
    chatBubble->stopAllActions();
    chatText->setString(text);
    auto* pop =
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(2),
                                 engine::ScaleTo::create(0.2f, 0), nullptr);
    pop->setTag(kChatTag);
    chatBubble->runAction(pop);
}

void Player::setGiftVisible(bool visible) {
    giftPanel->setVisible(visible);
}

void Player::setNewGift(engine::Texture2D* texture) {
    if (texture == nullptr) {
        engine::log("player: seat %d got no gift picture, keeps the old one", seatIndex);
        return;
    }
    giftPicture->setTexture(texture);
}
