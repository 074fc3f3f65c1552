/*
 * Builds a banner that waits just off the left side of the screen, and tracks the argument-less
 * instance through a static pointer. The bar and its text are children at fixed offsets, so moving
 * the layer carries both.
 */
#include "screens/entry/Notification.h"

#include "engine/base/Director.h"
#include "engine/base/DrawNode.h"
#include "engine/render/Label.h"

Notification* Notification::NotificationObject = nullptr;

Notification::Notification() {
    NotificationObject = this;
}

Notification::~Notification() {
    // A later instance may have taken over the pointer, so only the one still published clears it.
    if (NotificationObject == this) NotificationObject = nullptr;
}

Notification::Notification(int, const std::string& text) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    engine::DrawNode* bar = engine::DrawNode::create();
    bar->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(w, kBarHeight),
                       engine::Color4F(0, 0, 1, 0.6f));
    // With w = 1000 the bar spans x from -1000 to 0, and moving the layer to x = 1000 makes it
    // fill the screen width.
    bar->setPosition(engine::Vec2(-w, h - kBarHeight));
    addChild(bar);

    engine::Label* label = engine::Label::createWithTTF(
        text, "ARJULIAN.ttf", kFontSize, engine::Size(w / 1.1f, kTextBoxHeight),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setPosition(engine::Vec2(-w / 2, h - kBarHeight / 2));
    addChild(label);
}

Notification* Notification::create(int kind, const std::string& text) {
    auto* banner = new Notification(kind, text);
    banner->autorelease();
    return banner;
}
