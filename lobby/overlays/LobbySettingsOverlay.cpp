/*
 * Builds the settings overlay in one go: a board panel with a column of five buttons right of a
 * divider and, through addSwitches, a scrolling list of three switch rows. Whether a switch is on
 * is not stored here. The states given to create pick the first pictures, and after that a switch
 * changes its look when showSwitch is called with its name. Captions, names and starting states
 * are matched by index, so all three must keep the same order.
 */
#include "lobby/overlays/LobbySettingsOverlay.h"

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/overlays/BoardPanel.h"

namespace {
constexpr float kRowsHeight = 240;
// The text beside each switch, in the order of kSwitchNames. The two differ: the last row reads
// "strength meter" but its button is named "meter", so a caption cannot be used to look up a
// switch.
const char* const kCaptions[LobbySettingsOverlay::kSwitches] = {"background sound", "effect sound",
                                                                "strength meter"};

const char* switchPicture(bool on) {
    return on ? "panel_on.png" : "panel_off.png";
}
}  // namespace

const char* const LobbySettingsOverlay::kSwitchNames[kSwitches] = {"Background", "Effect", "meter"};

LobbySettingsOverlay* LobbySettingsOverlay::create(const bool (&switchesOn)[kSwitches],
                                                   bool deleteShown, const Callbacks& callbacks) {
    auto* overlay = new LobbySettingsOverlay(switchesOn, deleteShown, callbacks);
    overlay->autorelease();
    return overlay;
}

// The base class gets true, so this overlay waits at the parked position while it is hidden.
LobbySettingsOverlay::LobbySettingsOverlay(const bool (&switchesOn)[kSwitches], bool deleteShown,
                                           const Callbacks& callbacks)
    : LobbyOverlay(true) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = addBoardPanel(this);
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName("sound_settings.png");
    title->setPosition(visible.width / 2, visible.height / 2 + 300);
    addChild(title);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;

    engine::Menu* menu = addPanelMenu(panel);
    closeButton = addCloseButton(menu, panel, callbacks.onClose);
    addSwitches(panel, switchesOn, callbacks.onOption);

    engine::Sprite* divider = engine::Sprite::createWithSpriteFrameName("settingLine.png");
    divider->setPosition(w / 2 + 180, h / 2);
    panel->addChild(divider);
    engine::Vec2 at(w / 2 + 280, h / 2 + 140);
    // Captures the position by reference and moves it down 80 after each button, so the order of
    // the calls is the order on screen. The five buttons land at 140 and 60 above the panel's
    // middle and at 20, 100 and 180 below it.
    auto next = [&at](engine::Menu* m, const char* frame, const char* name,
                      const ButtonCallback& callback) {
        engine::MenuItemSprite* button = addMenuButton(m, frame, name, at, callback);
        at.y -= 80;
        return button;
    };
    logoutButton = next(menu, "logoutBtn.png", "logout", callbacks.onOption);
    rateButton = next(menu, "rateBtn.png", "rateus", callbacks.onOption);
    policyButton = next(menu, "privacyPolicyBtn.png", "policy", callbacks.onOption);
    aboutButton = next(menu, "newAboutBtn.png", "about", callbacks.onOption);
    deleteButton = next(menu, "deleteBtn.png", "delete", callbacks.onDelete);
    // The button is built even when it is not to be shown, so deleteButton can be used either way.
    // It is the last of the column, so its absence leaves no gap between the others.
    showButton(deleteButton, deleteShown);
}

void LobbySettingsOverlay::addSwitches(engine::Sprite* panel, const bool (&switchesOn)[kSwitches],
                                       const ButtonCallback& onOption) {
    const engine::Size size = panel->getContentSize();
    switchScroll = engine::ScrollView::create();
    switchScroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    switchScroll->setContentSize(engine::Size(size.width - 250, size.height - 50));
    switchScroll->setInnerContainerSize(engine::Size(500, kRowsHeight));
    switchScroll->setPosition(0, 10);
    // The container grows to the view's height; the rows keep to its top.
    const float top = switchScroll->getInnerContainerSize().height - kRowsHeight;
    panel->addChild(switchScroll);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    for (int row = 0; row < kSwitches; ++row) {
        // Rows sit 80 apart in the top 240 of the container. With a container 240 high, top is 0
        // and the rows are at 190, 110 and 30; with one 400 high, top is 160 and they are at 350,
        // 270 and 190.
        const float y = top + 190 - 80.0f * row;
        engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("settingTxtPanel.png");
        // Plate and caption are both anchored at their left middle, so they start at a fixed x and
        // share the row's height whatever their widths.
        plate->setAnchorPoint(engine::Vec2(0, 0.5f));
        plate->setPosition(50, y);
        switchScroll->addChild(plate);
        addText(switchScroll, kCaptions[row], 38, engine::Vec2(55, y))
            ->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The name given here is the key by which showSwitch finds the button, while the tag holds
        // the row's index.
        switches[row] = addMenuButton(menu, switchPicture(switchesOn[row]), kSwitchNames[row],
                                      engine::Vec2(500, y), onOption);
        switches[row]->setTag(row);
    }
    // Order 1 puts the buttons above the plates and captions, which were added without an order of
    // their own.
    switchScroll->addChild(menu, 1);
    switchScroll->jumpToTop();
}

void LobbySettingsOverlay::showSwitch(const std::string& name, bool on) {
    // Compares every switch and does not stop at a match. A name that fits none of them changes
    // nothing.
    for (engine::MenuItemSprite* button : switches) {
        if (button->getName() == name) {
            const std::string picture = switchPicture(on);
            button->setNormalImage(engine::Sprite::createWithSpriteFrameName(picture));
            // The pressed look is the same picture at opacity 150 of 255. It needs a sprite of its
            // own, because a node can have only one parent, and it must be replaced too, or a held
            // switch would show its old state.
            engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(picture);
            pressed->setOpacity(150);
            button->setSelectedImage(pressed);
        }
    }
}
