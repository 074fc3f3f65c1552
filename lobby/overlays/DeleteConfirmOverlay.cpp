/*
 * Builds a board that shows a code, takes the player's typed copy and offers confirm, save and
 * close buttons. The constructor lays the texts out from the top downwards, then puts the entry
 * box on its plate and the buttons at the foot. The code label starts empty, so showCode has to be
 * called before there is anything to type. The typed text is not compared here: the button
 * callbacks come from the caller, and showInvalidCode just displays the refusal.
 */
#include "lobby/overlays/DeleteConfirmOverlay.h"

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "lobby/overlays/BoardPanel.h"

namespace {
constexpr int kInvalidZ = 10;

// Wraps and centres the text inside a box of fixed size, whose middle lies on the parent's
// vertical centre line at height y.
engine::Label* boxedText(engine::Node* parent, const std::string& text, float size,
                         const engine::Size& box, float y) {
    engine::Label* label = engine::Label::createWithTTF(text, "ARJULIAN.ttf", size, box,
                                                        engine::TextHAlignment::CENTER,
                                                        engine::TextVAlignment::CENTER);
    label->setPosition(parent->getContentSize().width / 2, y);
    parent->addChild(label);
    return label;
}
}  // namespace

DeleteConfirmOverlay* DeleteConfirmOverlay::create(const ButtonCallback& onButton,
                                                   const ButtonCallback& onClose) {
    auto* overlay = new DeleteConfirmOverlay(onButton, onClose);
    overlay->autorelease();
    return overlay;
}

DeleteConfirmOverlay::DeleteConfirmOverlay(const ButtonCallback& onButton,
                                           const ButtonCallback& onClose)
    : LobbyOverlay(false) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 180)));
    panelSprite = engine::Sprite::create("leadeboard_penal.png");
    panelSprite->setPosition(visible.width / 2, visible.height / 2);
    addChild(panelSprite);
    setPanel(panelSprite);
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("deleteTitle.png");
    title->setPosition(visible.width / 2, visible.height / 2 + 300);
    // The title is a child of the overlay and not of the panel, so it appears at full size at once
    // while the panel is still growing.
    addChild(title);
    const float w = panelSprite->getContentSize().width, h = panelSprite->getContentSize().height;

    // The running height of the next element. In a panel 600 high the question lies at 480, the
    // following lines at 430, 380 and 320, and the entry box at 260.
    float y = h - 120;
    boxedText(panelSprite, "are you sure you want to delete your personal data?", 36,
              engine::Size(500, 150), y);
    // The argument lowers y and passes the new value, so moving or removing one of these calls
    // shifts everything below it.
    boxedText(panelSprite, "varification code", 25, engine::Size(450, 50), y -= 50);
    codeLabel = boxedText(panelSprite, "", 40, engine::Size(500, 50), y -= 50);
    codeLabel->setTag(kCodeLabelTag);
    boxedText(panelSprite, "enter above code", 25, engine::Size(450, 50), y -= 60);

    y -= 60;
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    plate->setPosition(w / 2, y);
    panelSprite->addChild(plate);
    codeBox = engine::EditBox::create(engine::Size(205, 53), "chatMsgBlank.png");
    codeBox->setName("codeBox");
    codeBox->setTag(kCodeBoxTag);
    // Plate and box have the same parent, so the position carries over unchanged; the box is added
    // later and is drawn over the plate.
    codeBox->setPosition(plate->getPosition());
    codeBox->setFontName("ARJULIAN.ttf");
    codeBox->setFontSize(35);
    codeBox->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    codeBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    codeBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    // Limits the entry to six characters, so a longer code given to showCode could not be typed in
    // full.
    codeBox->setMaxLength(kCodeLength);
    codeBox->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    panelSprite->addChild(codeBox);

    engine::Menu* menu = addPanelMenu(panelSprite);
    // Confirm and save both report to onButton. They differ in name, and confirm also carries
    // kConfirmTag.
    confirmButton = addMenuButton(menu, "confirmBtn.png", "confirmBtn",
                                  engine::Vec2(w / 2 - 200, 60), onButton);
    confirmButton->setTag(kConfirmTag);
    saveButton =
        addMenuButton(menu, "downloadData.png", "save", engine::Vec2(w / 2 + 100, 60), onButton);
    closeButton = addCloseButton(menu, panelSprite, onClose);
}

// Changes the code and empties the box together, so that an entry typed for the previous code does
// not stay behind.
void DeleteConfirmOverlay::showCode(const std::string& code) {
    codeLabel->setString(code);
    codeBox->setText("");
}

// Makes a new label at each call and lets it remove itself after its delay, so no pointer is kept
// and there is no state to reset.
void DeleteConfirmOverlay::showInvalidCode() {
    engine::Label* invalid = addText(panelSprite, "invalid code !", 30,
                                     engine::Vec2(panelSprite->getContentSize().width / 2, 135));
    invalid->setName("invalidCode");
    invalid->setTextColor(engine::Color4B(255, 0, 0, 255));
    // Lifts the message over the panel's other children, which keep the default order of 0.
    invalid->setLocalZOrder(kInvalidZ);
    invalid->runAction(engine::Sequence::create(engine::DelayTime::create(kInvalidShownFor),
                                                engine::RemoveSelf::create(), nullptr));
}
