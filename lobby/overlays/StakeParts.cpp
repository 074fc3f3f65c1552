/*
 * Builds the slider, text line and close button that several panels have in common, so their look
 * and node names stay the same everywhere. The close button attaches itself to the panel; the
 * slider and the label are returned without a parent and the caller must add them.
 */
#include "lobby/overlays/StakeParts.h"

#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Slider.h"
#include "screens/common/Buttons.h"

engine::Slider* createAmountSlider(const std::string& name, const SliderCallback& onEvent) {
    engine::Slider* slider = engine::Slider::create();
    slider->loadBarTexture("sliderTrack2.png");
    slider->loadSlidBallTextures("thumb_range_ball.png", "thumb_range_ball.png");
    slider->loadProgressBarTexture("sliderProgress2.png");
    slider->setMaxPercent(100);
    slider->setName(name);
    // The callback is captured by value because the listener outlives this call and its reference
    // parameter. The event type goes on as a plain int, so receivers compare it with the slider's
    // enum values.
    slider->addEventListener([onEvent](engine::Ref* sender, engine::Slider::EventType type) {
        onEvent(sender, static_cast<int>(type));
    });
    return slider;
}

engine::Label* arialLabel(const std::string& text, float size, bool fromLeft) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "arial", size);
    if (fromLeft) label->setAnchorPoint(engine::Vec2(0, 0.5f));
    return label;
}

void addPanelCloseButton(engine::Node* panel, const std::function<void(engine::Ref*)>& onClose) {
    const engine::Size size = panel->getContentSize();
    engine::MenuItemSprite* close = frameButton("close_icon.png", onClose);
    close->setName("close_icon");
    close->setPosition(size.width - 20, size.height - 35);
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the panel's origin, the button's position counts in panel coordinates.
    menu->setPosition(0, 0);
    menu->addChild(close);
    panel->addChild(menu);
}
