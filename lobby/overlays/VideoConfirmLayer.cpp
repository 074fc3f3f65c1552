/*
 * Fills the titled panel of its scaling base with the video offer, a coin picture and two buttons
 * sharing one callback. The layer starts at scale 0, so after being added to a parent it still
 * needs open() to appear. The receiver of the callback must tell the buttons apart and close the
 * layer itself.
 */
#include "lobby/overlays/VideoConfirmLayer.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

VideoConfirmLayer* VideoConfirmLayer::create(int bonusChips, const ButtonCallback& onOption) {
    auto* layer = new VideoConfirmLayer(bonusChips, onOption);
    layer->autorelease();
    return layer;
}

VideoConfirmLayer::VideoConfirmLayer(int bonusChips, const ButtonCallback& onOption)
    : ScalingOverlay(kScaleSeconds) {
    // The base has already added the panel to this layer; only its children are placed here, in
    // panel coordinates.
    engine::Sprite* panel = addTitledPanel();
    const engine::Size size = panel->getContentSize();

    engine::Label* question = engine::Label::createWithTTF(
        "watch a video and win chips worth " + std::to_string(bonusChips) + "?", "ARJULIAN.ttf", 30,
        engine::Size(size.width - 50, 170), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::CENTER);
    question->setName("question");
    question->setPosition(size.width / 2, size.height / 2 - 20);
    panel->addChild(question);

    // Added after the question, so it is drawn over it. Its place is fixed and does not follow the
    // text: a change of wording, font size or box may need the coin moved.
    engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("single_coin1.png");
    coin->setPosition(size.width / 2 - 60, size.height / 2 + 13);
    panel->addChild(coin);

    okButton = frameButton("yes_button.png", onOption);
    okButton->setName("ok");
    okButton->setPosition(size.width / 2 + 90, size.height / 2 - 90);
    cancelButton = frameButton("no_button.png", onOption);
    // Same node names as in QuitDialog, spelling included, so a handler looking at names alone
    // cannot tell the two dialogs apart.
    cancelButton->setName("cancle");
    cancelButton->setPosition(size.width / 2 - 90, size.height / 2 - 90);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(okButton);
    menu->addChild(cancelButton);
    panel->addChild(menu);
}
