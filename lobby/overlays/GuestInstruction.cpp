/*
 * Shows a notice with a single ok button on the panel that addTitledPanel supplies. The
 * constructor hands its scaling time to ScalingOverlay and adds the text and the button; what a
 * press does is left to the caller's onOk.
 */
#include "lobby/overlays/GuestInstruction.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {
constexpr float kScaleTime = 0.2f;
}  // namespace

GuestInstruction* GuestInstruction::create(const ButtonCallback& onOk) {
    auto* overlay = new GuestInstruction(onOk);
    overlay->autorelease();
    return overlay;
}

GuestInstruction::GuestInstruction(const ButtonCallback& onOk) : ScalingOverlay(kScaleTime) {
    engine::Sprite* panel = addTitledPanel();
    const engine::Size size = panel->getContentSize();
    // The box reaches 105 below the panel's middle, past the button's centre at 90, so a much
    // longer text would run into the button.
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
}
