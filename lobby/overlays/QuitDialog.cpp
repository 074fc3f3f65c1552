/*
 * Asks a yes/no question on a panel over a nearly opaque black layer. Both buttons run the one
 * callback given to create(), so its receiver has to tell them apart, by the node names set here
 * or by the two public button pointers. Nothing here closes the dialog or quits.
 */
#include "lobby/overlays/QuitDialog.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

QuitDialog* QuitDialog::create(const ButtonCallback& onOption) {
    // The pool takes over the creating reference, so the caller must add the dialog to a parent
    // before the pool is next emptied.
    auto* dialog = new QuitDialog(onOption);
    dialog->autorelease();
    return dialog;
}

QuitDialog::QuitDialog(const ButtonCallback& onOption) : LobbyOverlay(false) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));

    engine::Sprite* panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2 - 20);
    addChild(panel);
    setPanel(panel);
    const engine::Size size = panel->getContentSize();

    engine::Label* question = engine::Label::createWithTTF(
        "DO YOU WANT TO QUIT?", "ARJULIAN.ttf", 35, engine::Size(650, 200),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    question->enableBold();
    // Anchored at its left middle, the 650-wide box covers x 90 to 740 of the panel, with the text
    // centred inside it.
    question->setAnchorPoint(engine::Vec2(0, 0.5f));
    question->setPosition(90, size.height / 2 + 50);
    panel->addChild(question);

    okButton = frameButton("yes_button.png", onOption);
    okButton->setName("ok");
    okButton->setPosition(size.width / 2 + 100, 100);
    cancelButton = frameButton("no_button.png", onOption);
    // Lookups by name need exactly this spelling.
    cancelButton->setName("cancle");
    cancelButton->setPosition(size.width / 2 - 100, 100);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(okButton);
    menu->addChild(cancelButton);
    panel->addChild(menu);
}
