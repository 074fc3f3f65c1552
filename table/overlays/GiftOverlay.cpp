/*
 * Shows a scrolling grid of gifts with two buy buttons below it. The constructor makes the empty
 * grid, and showCatalogue replaces its whole content, giving each gift a plate, a button and a
 * node with picture, name and price. Gift numbers count from 1 and travel as button tags, which
 * the select callback can read and highlight compares. The buy buttons share one callback and
 * differ by name.
 */
#include "table/overlays/GiftOverlay.h"

#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "net/RemoteSprite.h"
#include "table/rules/GiftRules.h"

namespace {
constexpr const char* kPlaceholder = "gift7.png";
// Gift pictures are kept at the size the server draws them.
const engine::Vec2 kSavedSize(56, 56);
const engine::Color3B kBarColour(255, 184, 0);

// The placeholder is a picture file; a remote sprite starts from a sheet frame of that name.
void registerPlaceholder() {
    // Does nothing once the frame is registered, so every showCatalogue may call it. If the
    // picture cannot be loaded no frame is added, and the next call tries again.
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(kPlaceholder)) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kPlaceholder);
    if (!texture) return;
    frames->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(engine::Vec2(0, 0), texture->getContentSize())),
        kPlaceholder);
}
}  // namespace

GiftOverlay* GiftOverlay::create(Handlers handlers) {
    auto* overlay = new GiftOverlay(std::move(handlers));
    overlay->autorelease();
    return overlay;
}

GiftOverlay::GiftOverlay(Handlers handlers) : _handlers(std::move(handlers)) {
    addTitle("giftTitle.png", engine::Vec2(_window.width / 2, _window.height - 40));
    addCloseButton("back", _handlers.onClose);
    const engine::Size size = panelSize();
    const engine::Vec2 buyAll(size.width / 2 - 100, size.height / 2 - 210);
    addButton("BUY_ALL", "buy_to_all.png", buyAll, _handlers.onBuy);
    addButton("BUY", "buy_gift.png", buyAll + engine::Vec2(220, 0), _handlers.onBuy);

    _grid = engine::ScrollView::create();
    _grid->setDirection(engine::ScrollView::Direction::VERTICAL);
    _grid->setBounceEnabled(true);
    _grid->setScrollBarColor(kBarColour);
    _grid->setScrollBarAutoHideEnabled(false);
    _grid->setContentSize(engine::Size(800, 400));
    _grid->setPosition(0, 110);
    panel()->addChild(_grid, 1);
}

void GiftOverlay::showCatalogue(const std::vector<Gift>& gifts) {
    // Has to come before the loop, whose remote sprites name this frame as their placeholder.
    registerPlaceholder();
    _grid->removeAllChildren();
    // The old buttons went with the grid's children, so their pointers must be dropped too, or
    // highlight would touch removed nodes.
    _buttons.clear();
    const int count = static_cast<int>(gifts.size());
    // `gifts::` finds the namespace although the parameter has the same name, since only
    // namespaces and types are looked up before `::`. Each row takes 200, so three rows make the
    // inner height 600.
    _grid->setInnerContainerSize(engine::Size(800, 200.0f * gifts::rows(count)));
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    _grid->addChild(menu, 1);
    for (int number = 1; number <= count; ++number) {
        const Gift& gift = gifts[number - 1];
        // Needs the count as well as the number; both must match the ones used for the inner
        // height, or the gifts would not fit the scrolled area.
        const engine::Vec2 at = gifts::gridPosition(number, count);
        engine::Sprite* plate = engine::Sprite::create("giftBg.png");
        plate->setPosition(at);
        _grid->addChild(plate);

        engine::MenuItemSprite* button = frameButton("giftBg1.png", _handlers.onSelect);
        button->setName("giftBg1");
        button->setTag(number);
        button->setPosition(at);
        menu->addChild(button);
        _buttons.push_back(button);

        const engine::Size bs = button->getContentSize();
        // Stands on the button's lower left corner, so that children can be placed in the button's
        // coordinates. For a button of 200 by 200 the picture at (100, 143) ends up 43 above the
        // middle. At level 2 it is drawn over the button (1) and the plate (0).
        engine::Node* content = engine::Node::create();
        content->setPosition(at - engine::Vec2(bs.width / 2, bs.height / 2));
        _grid->addChild(content, 2);
        // Without a picture the gift still keeps its button, name and price.
        if (RemoteSprite* picture = RemoteSprite::createWithURL(gift.pictureUrl, kPlaceholder,
                                                                kSavedSize, true, gift.savedName)) {
            picture->setName(gift.name);
            picture->setScale(1.5f);
            picture->setPosition(bs.width / 2, bs.height / 2 + 43);
            content->addChild(picture);
        }
        engine::Label* name = engine::Label::createWithTTF(gift.name, "ARJULIAN.ttf", 18);
        name->setPosition(bs.width / 2, bs.height / 2 - 30);
        content->addChild(name);
        engine::Label* price =
            engine::Label::createWithSystemFont("₹" + std::to_string(gift.price), "arial", 20);
        price->setPosition(bs.width / 2, bs.height / 2 - 60);
        content->addChild(price);
    }
    _grid->jumpToTop();
}

// Fully transparent buttons let the plate beneath show. A number that no gift has, such as 0,
// leaves none lit. A rebuilt catalogue has new buttons, so the highlight must be set again after
// showCatalogue.
void GiftOverlay::highlight(int number) {
    for (engine::MenuItemSprite* button : _buttons)
        button->setOpacity(button->getTag() == number ? 255 : 0);
}
