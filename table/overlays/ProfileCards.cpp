/*
 * Builds one hidden card per seat, all at the same place, and a single row of message box, send
 * and share buttons that lies over whichever card is shown. The owner picks the card with
 * showCard, fills its labels and avatar through the accessors, and calls offerPrivateMessage to
 * choose between messaging and sharing. The base gets an empty panel name, so there is no common
 * panel or menu, and each card brings its own close button.
 */
#include "table/overlays/ProfileCards.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Scale9Sprite.h"

namespace {
constexpr float kTextX = 330;
constexpr float kRowStep = 80;
constexpr float kLineShift = 190;
// Puts the shared row over the cards, which are added without an explicit order.
constexpr int kSharedZ = 2;

// A statistics text with the separator line under it.
engine::Label* addRow(engine::Sprite* card, engine::Label* label, float y, int line) {
    // Anchored at the left edge, so a longer name or amount grows to the right and the rows stay
    // aligned.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setPosition(kTextX, y);
    card->addChild(label, 1);
    engine::Sprite* separator =
        engine::Sprite::createWithSpriteFrameName("line" + std::to_string(line) + ".png");
    separator->setScaleX(1.15f);
    separator->setPosition(kTextX + kLineShift, y - 20);
    card->addChild(separator, 1);
    return label;
}
}  // namespace

ProfileCards* ProfileCards::create(Handlers handlers) {
    auto* overlay = new ProfileCards(std::move(handlers));
    overlay->autorelease();
    return overlay;
}

ProfileCards::ProfileCards(Handlers handlers) : TableOverlay(""), _handlers(std::move(handlers)) {
    for (Card& card : _cards)
        card = buildCard();
    buildSharedRow();
}

ProfileCards::Card ProfileCards::buildCard() {
    Card c;
    c.card = engine::Sprite::create("leadeboard_penal.png");
    c.card->setPosition(_window.width / 2, _window.height / 2);
    c.card->setVisible(false);
    addChild(c.card);
    const engine::Size size = c.card->getContentSize();

    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
    frame->setScale(1.5f);
    frame->setPosition(170, size.height - 170);
    c.card->addChild(frame, 1);
    c.avatar = engine::Sprite::createWithSpriteFrameName("player_male.png");
    c.avatar->setScale(1.5f);
    c.avatar->setPosition(frame->getPosition());
    // Added without an order, the avatar lies under the frame at 1 and the star at 2.
    c.card->addChild(c.avatar);
    engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("star.png");
    star->setPosition(frame->getPosition() + engine::Vec2(62, -62));
    c.card->addChild(star, 2);
    c.level = engine::Label::createWithTTF("1", "ARJULIAN.ttf", 15);
    c.level->setTextColor(engine::Color4B::BLACK);
    c.level->setPosition(star->getContentSize().width / 2, star->getContentSize().height / 2);
    star->addChild(c.level);

    // Rows go down in steps of 80: on a card 600 high they stand at 490, 410, 330 and 250, each
    // separator 20 lower.
    const float top = size.height - 110;
    c.name = addRow(c.card, engine::Label::createWithTTF("", "ARJULIAN.ttf", 35), top, 1);
    c.chips = addRow(c.card, engine::Label::createWithSystemFont("chips: ₹ 0", "arial", 35),
                     top - kRowStep, 2);
    c.chipsWon = addRow(c.card, engine::Label::createWithSystemFont("Chips Won: ₹ 0", "arial", 35),
                        top - 2 * kRowStep, 3);
    c.handsWon = addRow(c.card, engine::Label::createWithTTF("Hands Won: 0/1", "ARJULIAN.ttf", 35),
                        top - 3 * kRowStep, 4);

    engine::MenuItemSprite* close = frameButton("close_icon.png", _handlers.onClose);
    close->setName("close_icon");
    close->setPosition(size.width - 20, size.height - 35);
    engine::Menu* menu = engine::Menu::create(close);
    menu->setPosition(0, 0);
    c.card->addChild(menu, 2);
    return c;
}

void ProfileCards::buildSharedRow() {
    const engine::Vec2 fieldAt(_window.width / 2 - 100, _window.height / 2 - 180);
    _privateField = engine::Scale9Sprite::create("chatMsg.png");
    _privateField->setContentSize(engine::Size(340, 72));
    _privateField->setPosition(fieldAt);
    addChild(_privateField, kSharedZ);
    // The box gets the address of the member `_handlers.boxes`; the constructor's argument would
    // be gone by the time someone types.
    _privateBox = createTextBox({"privateChat", engine::Size(305, 72), "chatMsgBlank.png",
                                 "PRIVATE CHAT", 16, engine::EditBox::KeyboardReturnType::SEND},
                                &_handlers.boxes);
    _privateBox->setPosition(fieldAt);
    addChild(_privateBox, kSharedZ + 1);

    _share = frameButton("share.png", _handlers.onShare);
    _share->setName("share");
    _share->setPosition(_window.width / 2, _window.height / 2 - 180);
    _send = frameButton("sendBtn.png", _handlers.onSend);
    _send->setName("sendBtn");
    _send->setPosition(fieldAt + engine::Vec2(280, 0));
    engine::Menu* menu = engine::Menu::create(_share, _send);
    menu->setPosition(0, 0);
    addChild(menu, kSharedZ);
}

// Sets every card in one pass, so the one shown before needs no remembering. A seat outside 0 to 4
// matches no card and hides them all, which hideCards uses with -1.
void ProfileCards::showCard(int seat) {
    for (int i = 0; i < kSeats; ++i)
        _cards[i].card->setVisible(i == seat);
}

void ProfileCards::hideCards() {
    showCard(-1);
}

void ProfileCards::offerPrivateMessage(bool offer) {
    _privateField->setVisible(offer);
    _privateBox->setVisible(offer);
    // Disabled as well as hidden, so the box takes no input while the share button is offered
    // instead.
    _privateBox->setEnabled(offer);
    showButton(_send, offer);
    showButton(_share, !offer);
}
