/*
 * Builds the set-up panel for a private table and then displays what it is told. The constructor
 * attaches the view to the container and leaves the amounts and slider ends empty, to be filled
 * through showAmounts and showEnds. No amount is worked out here: a move of the slider goes out
 * through its callback, and the new texts have to be passed back in. setAffordable controls the
 * "create" button, and showNoBoots covers the case without any boot.
 */
#include "lobby/overlays/PrivateTableView.h"

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Slider.h"
#include "lobby/overlays/LobbyOverlay.h"

namespace {
constexpr uint8_t kDimmed = 150;
constexpr uint8_t kFull = 255;
constexpr float kLineGap = 50;
}  // namespace

PrivateTableView* PrivateTableView::create(LobbyOverlay* container, const Callbacks& callbacks) {
    auto* view = new PrivateTableView(container, callbacks);
    view->autorelease();
    return view;
}

PrivateTableView::PrivateTableView(LobbyOverlay* container, const Callbacks& callbacks) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    container->addChild(this);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));
    panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);
    // Only the panel is handed over for scaling. The dark layer is its sibling, so it covers the
    // screen at full size while the panel is still growing.
    container->setPanel(panel);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;
    addPanelCloseButton(panel, callbacks.onClose);

    createButton = frameButton("create_btn.png", callbacks.onCreate);
    createButton->setName("create_btn");
    createButton->setPosition(w / 2, h / 2 - 165);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(createButton);
    panel->addChild(menu);

    chipsLabel = arialLabel("YOU HAVE ₹0 CHIPS.", 30, false);
    chipsLabel->setPosition(w / 2, h - 50);
    bootLabel = arialLabel("", 25, true);
    bootLabel->setPosition(w / 2 - 320, h / 2);
    potLimitLabel = arialLabel("", 25, true);
    potLimitLabel->setPosition(bootLabel->getPositionX(), h / 2 - kLineGap);
    // This text is fixed: showAmounts and showNoBoots leave it alone.
    blindsLabel = arialLabel("Number Of Blinds: 4", 25, true);
    blindsLabel->setPosition(w / 2 + 10, h / 2);
    maxBetLabel = arialLabel("", 25, true);
    maxBetLabel->setPosition(blindsLabel->getPositionX(), potLimitLabel->getPositionY());
    for (engine::Label* label : {chipsLabel, bootLabel, potLimitLabel, blindsLabel, maxBetLabel})
        panel->addChild(label);

    slider = createAmountSlider("pTableSlider", callbacks.onSlider);
    slider->setPosition(w / 2, h / 2 + 90);
    panel->addChild(slider);
    firstBootLabel = arialLabel("", 30, true);
    // Both end labels are placed relative to the slider, so the slider must have its position
    // first.
    firstBootLabel->setPosition(slider->getPositionX() - 250, slider->getPositionY() + kLineGap);
    lastBootLabel = arialLabel("", 30, true);
    lastBootLabel->setPosition(slider->getPositionX() + 130, slider->getPositionY() + kLineGap);
    panel->addChild(firstBootLabel);
    panel->addChild(lastBootLabel);
}

void PrivateTableView::showAmounts(const std::string& boot, const std::string& potLimit,
                                   const std::string& maxBet) {
    bootLabel->setString("Boot amount: ₹" + boot);
    potLimitLabel->setString("Pot limit: ₹" + potLimit);
    maxBetLabel->setString("Max bet value: ₹" + maxBet);
}

void PrivateTableView::showEnds(const std::string& first, const std::string& last) {
    firstBootLabel->setString("₹" + first);
    lastBootLabel->setString("₹" + last);
}

void PrivateTableView::setAffordable(bool affordable) {
    const uint8_t opacity = affordable ? kFull : kDimmed;
    // Labels and button have different types, and a braced list in a loop needs a single one,
    // hence the casts to Node. The chips and blinds labels are left out and keep their full
    // opacity.
    for (engine::Node* node :
         {static_cast<engine::Node*>(bootLabel), static_cast<engine::Node*>(potLimitLabel),
          static_cast<engine::Node*>(maxBetLabel), static_cast<engine::Node*>(createButton)})
        node->setOpacity(opacity);
    // Opacity changes only the look; this call is what stops the button from reacting.
    createButton->setEnabled(affordable);
}

void PrivateTableView::showNoBoots() {
    bootLabel->setString("Boot amount: -");
    potLimitLabel->setString("Pot limit: -");
    maxBetLabel->setString("Max bet value: -");
    firstBootLabel->setString("");
    lastBootLabel->setString("");
    // None of the other methods here enables the slider again, so a caller that gets boots later
    // has to do it, besides setting the texts and calling setAffordable.
    slider->setEnabled(false);
    setAffordable(false);
}
