/*
 * Builds one scene that shows the engine's widgets side by side, each in a fixed state, for trying
 * by hand and for a screenshot. createWidgetGallery loads the sprite sheet, makes the layer and
 * hands it to five helpers, each of which fills one area and labels it through caption. The
 * helpers share nothing but that layer and the loaded frames. Widgets that tests look up carry a
 * name, and those names are part of what the gallery promises its callers.
 */
#include "tests/screens/widgets/WidgetGallery.h"

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WebView.h"

using namespace engine;

namespace {

const Color3B kScrollBarColor(255, 184, 0);

// x and y are the lower left corner of the text, so captions line up on their left edge whatever
// their length. Order 5 keeps them above the widgets, which sit at 1 or 2.
void caption(Node* parent, const std::string& text, float x, float y) {
    Label* label = Label::createWithSystemFont(text, "arial", 20);
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->enableOutline(Color4B::BLACK, 2);
    label->setPosition(x, y);
    parent->addChild(label, 5);
}

// The screens' button: the same picture as pressed image at opacity 150.
MenuItemSprite* button(const std::string& frame, const std::string& name) {
    // The two states need a sprite each: the opacity belongs to the sprite, so a shared one would
    // dim the normal state too.
    Sprite* pressed = Sprite::createWithSpriteFrameName(frame);
    pressed->setOpacity(150);
    auto* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(frame), pressed);
    item->setName(name);
    return item;
}

// The items get no callbacks; they are here for their looks and their reaction to touches.
void addMenus(Node* layer) {
    caption(layer, "menu items: normal, pressed, disabled, label link, toggle", 40, 640);
    MenuItemSprite* normal = button("acceptBtn.png", "normalButton");
    normal->setPosition(130, 595);
    MenuItemSprite* pressed = button("acceptBtn.png", "pressedButton");
    pressed->setPosition(320, 595);
    // Puts the item into its pressed look without a touch, so that a still picture can show it.
    pressed->selected();
    MenuItemSprite* disabled = button("notNowBtn.png", "disabledButton");
    // The dimming is set by hand, with the same 150 as the pressed picture, next to switching the
    // item off.
    disabled->setOpacity(150);
    disabled->setEnabled(false);
    disabled->setPosition(510, 595);
    Label* text = Label::createWithTTF("privacy policy", "ARJULIAN.ttf", 28, Size(220, 40));
    text->setColor(Color3B(0, 0, 255));
    auto* link = MenuItemLabel::create(text);
    link->setName("policyLink");
    link->setPosition(720, 595);
    // The first nullptr stands for the callback, the last one ends the list of items.
    auto* toggle = MenuItemToggle::createWithCallback(
        nullptr, MenuItemImage::create("panel_on.png", "panel_on.png"),
        MenuItemImage::create("panel_off.png", "panel_off.png"), nullptr);
    toggle->setName("toggle");
    toggle->setPosition(900, 595);
    Menu* menu = Menu::create(normal, pressed, disabled, link, toggle, nullptr);
    menu->setName("menu");
    // With the menu at the origin, the item positions above are layer coordinates.
    menu->setPosition(Vec2::ZERO);
    layer->addChild(menu, 1);
}

// Both views hold more than they show, so both can scroll: the list has 560 of content in a height
// of 220, the strip 780 in a width of 520.
void addScrollViews(Node* layer) {
    caption(layer, "vertical list (bar always shown)", 40, 525);
    ScrollView* list = ScrollView::create();
    list->setName("list");
    list->setContentSize(Size(330, 220));
    list->setInnerContainerSize(Size(330, 8 * 70));
    list->setPosition(40, 295);
    list->setBounceEnabled(true);
    list->setScrollBarColor(kScrollBarColor);
    list->setScrollBarOpacity(255);
    list->setScrollBarAutoHideEnabled(false);
    for (int i = 0; i < 8; ++i) {
        Sprite* plate = Sprite::createWithSpriteFrameName("settingTxtPanel.png");
        plate->setScale(0.7f);
        // y grows upward, so the first row gets the highest centre: 560 - 35 = 525 for i = 0, down
        // to 35 for i = 7. The 8 and the 70 also stand in the inner size above and have to change
        // together with it.
        plate->setPosition(160, 8 * 70 - 35 - 70 * i);
        list->addChild(plate);
        Label* row = Label::createWithTTF("row " + std::to_string(i + 1), "ARJULIAN.ttf", 26);
        row->setPosition(plate->getPosition());
        // The label is a child of the list and not of the plate, so the plate's scale of 0.7 does
        // not shrink the text.
        list->addChild(row, 1);
    }
    list->jumpToTop();
    // Replaces the position that jumpToTop has just set. The top is at 220 - 560 = -340, so -200
    // lies 140, or two rows, further down: rows 3 to 5 show in full, and the bar stands away from
    // its end.
    list->setInnerContainerPosition(Vec2(0, -200));
    layer->addChild(list, 1);

    caption(layer, "horizontal avatar strip with swallowing buttons", 410, 525);
    ScrollView* strip = ScrollView::create();
    strip->setName("avatarStrip");
    strip->setDirection(ScrollView::Direction::HORIZONTAL);
    strip->setContentSize(Size(520, 150));
    strip->setInnerContainerSize(Size(780, 150));
    strip->setPosition(410, 365);
    strip->setBounceEnabled(true);
    strip->setScrollBarColor(kScrollBarColor);
    strip->setScrollBarAutoHideEnabled(false);
    Menu* avatars = Menu::create();
    avatars->setPosition(Vec2::ZERO);
    for (int k = 1; k <= 6; ++k) {
        const std::string file = "profile" + std::to_string(k) + ".png";
        auto* avatar = MenuItemImage::create(file, file);
        avatar->setTag(k);
        // Centres run from 70 to 720 in steps of 130. Six steps make up the inner width of 780,
        // and 75 is half the height.
        avatar->setPosition(70 + 130 * (k - 1), 75);
        avatars->addChild(avatar);
    }
    strip->addChild(avatars);
    layer->addChild(strip, 1);
}

// The boxes are created unfocused. The limits of 14 and 22 characters and the capitals rules
// belong to the boxes themselves, so they also hold for what tests type.
void addInputs(Node* layer) {
    caption(layer, "edit boxes: placeholder, editing (all capitals)", 960, 525);
    Sprite* plate = Sprite::createWithSpriteFrameName("panel_name.png");
    plate->setPosition(1080, 480);
    // The plate shares its centre with the name box and stays under it through the lower order, 1
    // against 2.
    layer->addChild(plate, 1);
    EditBox* name = EditBox::create(Size(205, 53), "chatMsgBlank.png");
    name->setName("nameBox");
    name->setPosition(1080, 480);
    name->setFont("ARJULIAN.ttf", 30);
    name->setFontColor(Color3B::WHITE);
    name->setPlaceHolder("Username");
    name->setMaxLength(14);
    name->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    layer->addChild(name, 2);

    EditBox* chat = EditBox::create(Size(300, 53), "chatMsgBlank.png");
    chat->setName("chatBox");
    chat->setPosition(1080, 405);
    chat->setFont("ARJULIAN.ttf", 30);
    chat->setFontColor(Color3B::BLACK);
    chat->setPlaceHolder("TYPE CHAT HERE");
    chat->setPlaceholderFontColor(Color3B::BLACK);
    chat->setMaxLength(22);
    // The gallery test types "nice hand" and expects "NICE HAND" back from this box.
    chat->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_ALL_CHARACTERS);
    chat->setReturnType(EditBox::KeyboardReturnType::SEND);
    layer->addChild(chat, 2);

    caption(layer, "check boxes", 960, 345);
    CheckBox* on = CheckBox::create("checkbox2.png", "checkbox1.png");
    on->setName("checkOn");
    // Both check boxes use the same pictures; only this call sets them apart.
    on->setSelected(true);
    on->setPosition(1000, 310);
    layer->addChild(on, 1);
    CheckBox* off = CheckBox::create("checkbox2.png", "checkbox1.png");
    off->setName("checkOff");
    off->setPosition(1080, 310);
    layer->addChild(off, 1);
}

// Each progress timer is a child of its track or panel, so it moves, scales and turns along with
// it.
void addMeters(Node* layer) {
    caption(layer, "slider at 40 %", 40, 245);
    Slider* slider = Slider::create("sliderTrack2.png", "thumb_range_ball.png");
    slider->setName("slider");
    slider->loadProgressBarTexture("sliderProgress2.png");
    slider->loadSlidBallTextures("thumb_range_ball.png", "thumb_range_ball.png");
    slider->setPercent(40);
    slider->setPosition(290, 210);
    layer->addChild(slider, 1);

    caption(layer, "level bar at 70 %", 40, 150);
    Sprite* track = Sprite::create("loding_1_penal.png");
    track->setPosition(290, 115);
    layer->addChild(track, 1);
    auto* level = ProgressTimer::create(Sprite::create("loding_2_penal.png"));
    level->setName("levelBar");
    level->setType(ProgressTimer::Type::BAR);
    level->setMidpoint(Vec2(0, 0));
    // The change rate of 1 in x and 0 in y lets only the width follow the percentage, and the
    // midpoint at x = 0 anchors the bar at its left end: 70 % shows the left 70 % at full height.
    level->setBarChangeRate(Vec2(1, 0));
    level->setPercentage(70);
    // A child is placed in its parent's own coordinates, counted from the lower left corner, so
    // half the track's size centres the bar.
    level->setPosition(track->getContentSize().width / 2, track->getContentSize().height / 2);
    track->addChild(level);

    caption(layer, "ring 25 %, meter 60 %", 600, 245);
    Sprite* ringPanel = Sprite::createWithSpriteFrameName("time_penal.png");
    // The ring inherits this scale, so its position below is given in unscaled panel units, and
    // its offset of 1 appears as 1.5.
    ringPanel->setScale(1.5f);
    ringPanel->setPosition(660, 190);
    layer->addChild(ringPanel, 1);
    auto* ring = ProgressTimer::create(Sprite::createWithSpriteFrameName("time_line.png"));
    ring->setName("ring");
    ring->setType(ProgressTimer::Type::RADIAL);
    ring->setPercentage(25);
    ring->setPosition(ringPanel->getContentSize().width / 2,
                      ringPanel->getContentSize().height / 2 - 1);
    ringPanel->addChild(ring, 10);

    Sprite* meterPanel = Sprite::createWithSpriteFrameName("meterBarPanel.png");
    // Turns the panel upright. The meter inside turns with it and is still set up as a horizontal
    // bar.
    meterPanel->setRotation(-90);
    meterPanel->setPosition(780, 190);
    layer->addChild(meterPanel, 1);
    auto* meter = ProgressTimer::create(Sprite::createWithSpriteFrameName("meterBar.png"));
    meter->setName("meter");
    meter->setType(ProgressTimer::Type::BAR);
    meter->setMidpoint(Vec2(0, 0));
    meter->setBarChangeRate(Vec2(1, 0));
    meter->setPercentage(60);
    meter->setPosition(meterPanel->getContentSize().width / 2,
                       meterPanel->getContentSize().height / 2);
    meterPanel->addChild(meter, 10);
}

void addPages(Node* layer) {
    caption(layer, "nine-slice bubble 400 x 75", 880, 245);
    auto* bubble = Scale9Sprite::create("chatMsg.png");
    bubble->setName("bubble");
    // The size is set after the picture is loaded: a nine-slice sprite stretches its middle parts
    // to fit and leaves the corners as they are.
    bubble->setContentSize(Size(400, 75));
    bubble->setColor(Color3B(150, 150, 0));
    bubble->setPosition(1070, 200);
    Label* said = Label::createWithTTF("you: nice hand!", "ARJULIAN.ttf", 28, Size(370, 60),
                                       TextHAlignment::LEFT, TextVAlignment::CENTER);
    said->setTextColor(Color4B::BLACK);
    // The middle of the 400 x 75 bubble. The text box is 370 wide, which leaves 15 free on each
    // side.
    said->setPosition(200, 37);
    bubble->addChild(said);
    layer->addChild(bubble, 1);

    caption(layer, "web view (page text, scrolling)", 860, 150);
    WebView* page = WebView::create();
    page->setName("webView");
    page->setContentSize(Size(420, 130));
    page->setPosition(1060, 75);
    // The gallery test searches the page text for the sentence about cash value, so keep that
    // wording. The list, the heading and the &amp; entity give the page's text conversion
    // something to work on.
    page->loadHTMLString(
        "<html><head><title>terms</title></head><body><h2>Terms and Conditions</h2>"
        "<p>By playing you confirm that you are at least 16 years old and accept these "
        "terms &amp; the privacy policy.</p><ul><li>Chips have no cash value.</li>"
        "<li>Be kind at the table.</li></ul></body></html>",
        "http://localhost/terms.html");
    layer->addChild(page, 1);
}

}  // namespace

// The sheet has to be loaded first, because the helpers create sprites by frame name and those
// names come from it.
Scene* createWidgetGallery() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("spriteSheet.plist");
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    // Keep the layer as the first child of the scene: the random input test puts removed widgets
    // back under the front child.
    scene->addChild(layer);
    Sprite* background = Sprite::create("gamePlayBg.png");
    background->setPosition(640, 360);
    // Order -1 keeps the background behind everything else on the layer.
    layer->addChild(background, -1);
    Label* title = Label::createWithTTF("widget gallery", "ARJULIAN.ttf", 34);
    title->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    title->setPosition(40, 712);
    layer->addChild(title, 5);
    addMenus(layer);
    addScrollViews(layer);
    addInputs(layer);
    addMeters(layer);
    addPages(layer);
    return scene;
}
