#include "lobby/overlays/GuestInstruction.h"

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {
constexpr float kScaleTime = 0.2f;
constexpr int kScaleTag = 0x6e57;
}  // namespace

GuestInstruction* GuestInstruction::create(const ButtonCallback& onOk) {
    auto* overlay = new GuestInstruction(onOk);
    overlay->autorelease();
    return overlay;
}

GuestInstruction::GuestInstruction(const ButtonCallback& onOk) : LobbyOverlay(false) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = engine::Sprite::create("instructionPanel.png");
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);
    const engine::Size size = panel->getContentSize();

    engine::Label* title = engine::Label::createWithTTF("zarnovi", "ARJULIAN.ttf", 30);
    title->setPosition(size.width / 2, size.height - 33);
    panel->addChild(title);
    engine::Label* text = engine::Label::createWithTTF(
        "to create a private table please login with your facebook account.", "ARJULIAN.ttf", 30,
        engine::Size(520, 170), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    text->setPosition(size.width / 2, size.height / 2 - 20);
    panel->addChild(text);

    okButton = frameButton("ok_button.png", onOk);
    okButton->setName("ok");
    okButton->setPosition(size.width / 2, size.height / 2 - 90);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(okButton);
    panel->addChild(menu);

    // The layer itself is what grows; it stays hidden while shrunk so it takes no touch.
    setScale(0);
}

void GuestInstruction::open() {
    stopActionByTag(kScaleTag);
    setVisible(true);
    engine::Action* grow = engine::ScaleTo::create(kScaleTime, 1);
    grow->setTag(kScaleTag);
    runAction(grow);
}

void GuestInstruction::close() {
    stopActionByTag(kScaleTag);
    engine::Action* shrink = engine::Sequence::create(engine::ScaleTo::create(kScaleTime, 0),
                                                      engine::Hide::create(), nullptr);
    shrink->setTag(kScaleTag);
    runAction(shrink);
}
