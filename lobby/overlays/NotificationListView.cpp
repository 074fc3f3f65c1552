/*
 * Shows invitations as rows of a scrolling list, on a panel inside a container overlay. The
 * constructor attaches the view to the container, hands over the panel for the opening animation
 * and puts in an empty list. Each call of showRows then discards the list and builds a new one, so
 * pointers to the earlier list or its rows must not be kept. The row's index gives its printed
 * number, its height and its buttons' tags, and through the tag a callback can find the entry.
 */
#include "lobby/overlays/NotificationListView.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/overlays/LobbyOverlay.h"
#include "lobby/overlays/StakeParts.h"

namespace {
constexpr float kPictureX = 200;
constexpr float kListBottom = 30;
constexpr float kListTopMargin = 60;
}  // namespace

NotificationListView* NotificationListView::create(LobbyOverlay* container,
                                                   const Callbacks& callbacks) {
    auto* view = new NotificationListView(container, callbacks);
    view->autorelease();
    return view;
}

NotificationListView::NotificationListView(LobbyOverlay* container, const Callbacks& callbacks)
    : _callbacks(callbacks) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The view adds itself to the container, which then holds it after the autorelease, so the
    // caller of create must not add it a second time.
    container->addChild(this);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 220)));
    panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2 - 20);
    addChild(panel);
    container->setPanel(panel);
    addPanelCloseButton(panel, callbacks.onClose);
    // createList measures the panel, so the panel has to exist by now.
    list = createList(0);
    panel->addChild(list);
}

engine::ScrollView* NotificationListView::createList(float contentHeight) const {
    const engine::Size size = panel->getContentSize();
    engine::ScrollView* view = engine::ScrollView::create();
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    // The window is 60 lower than the panel and begins 30 above its bottom, which leaves a margin
    // of 30 at both ends.
    view->setContentSize(engine::Size(size.width, size.height - kListTopMargin));
    view->setInnerContainerSize(engine::Size(kListWidth, contentHeight));
    view->setPosition(0, kListBottom);
    return view;
}

void NotificationListView::showRows(const std::vector<std::string>& names) {
    const int count = static_cast<int>(names.size());
    // A short list starts at the top of the window rather than at its bottom.
    const float height = std::max(kRowHeight * count, list->getContentSize().height);
    // The old list may go only now, after its height was read for the minimum above. Until the
    // next line assigns the new one, the member must not be used.
    list->removeFromParent();
    list = createList(height);
    panel->addChild(list);
    // One menu serves all rows. It sits at the origin, so button positions use the same
    // coordinates as the pictures and labels.
    engine::Menu* buttons = engine::Menu::create();
    buttons->setPosition(0, 0);
    list->addChild(buttons);
    for (int i = 0; i < count; ++i) {
        // Rows run downwards from 50 below the top. For eight names in a 720 high container, the
        // first is at 670 and the last at 40.
        const float y = height - 50 - kRowHeight * i;
        engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("player_male.png");
        picture->setPosition(kPictureX, y);
        list->addChild(picture);
        engine::Label* name = engine::Label::createWithTTF(names[i], "ARJULIAN.ttf", 35);
        // Anchored at its lower left, the name grows to the right from x = 270. The buttons stand
        // at fixed places, 630 and 720, so a name that is too long would run into them.
        name->setAnchorPoint(engine::Vec2(0, 0));
        name->setPosition(kPictureX + 70, y - 30);
        list->addChild(name);
        engine::Label* number =
            engine::Label::createWithTTF(std::to_string(i + 1) + ".", "ARJULIAN.ttf", 35);
        number->setPosition(kPictureX - 100, y);
        list->addChild(number);

        engine::MenuItemSprite* accept = fileButton("checkbox1.png", _callbacks.onAccept);
        accept->setName("checkbox1");
        // The tag counts from 0, while the number shown in the row counts from 1.
        accept->setTag(i);
        accept->setPosition(name->getPositionX() + 360, y);
        engine::MenuItemSprite* decline = frameButton("deny.png", _callbacks.onDecline);
        decline->setName("deny");
        decline->setTag(i);
        decline->setPosition(accept->getPositionX() + 90, y);
        buttons->addChild(accept);
        buttons->addChild(decline);
    }
    list->jumpToTop();
}
