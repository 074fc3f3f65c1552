/*
 * Taps, presses and drags on menus check which touches fire an item, which picture shows meanwhile
 * and which touches go on to listeners behind. The helper builds a menu with one sprite item whose
 * callback counts its calls and keeps the sender. Most tests use whole taps from the harness;
 * where the state during a press matters, the dispatcher is fed the single phases. Items are
 * placed in layer coordinates, which works because the helper puts the menu itself at the origin.
 */
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

namespace {

using engine::Menu;
using engine::MenuItemSprite;
using engine::Sprite;
using engine::Vec2;
using widgets_test::WidgetTest;

class MenuTest : public WidgetTest {
  protected:
    // A two-picture button at (300, 300), pressed picture at opacity 150 as the screens do.
    MenuItemSprite* addButton(Menu*& menu, int* fired) {
        Sprite* pressed = Sprite::createWithSpriteFrameName("pressed.png");
        pressed->setOpacity(150);
        auto* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName("button.png"),
                                            pressed, [this, fired](engine::Ref* sender) {
                                                ++*fired;
                                                lastSender = sender;
                                            });
        item->setPosition(300, 300);
        // The null pointer ends the variable list of items and must stay last.
        menu = Menu::create(item, nullptr);
        menu->setPosition(Vec2::ZERO);
        layer->addChild(menu);
        return item;
    }

    engine::Ref* lastSender = nullptr;
};

TEST_F(MenuTest, TapFiresOnlyAVisibleEnabledItemOfAnEnabledMenu) {
    enum class Block { None, ItemDisabled, ItemHidden, MenuDisabled, MenuHidden, LayerHidden };
    for (Block block : {Block::None, Block::ItemDisabled, Block::ItemHidden, Block::MenuDisabled,
                        Block::MenuHidden, Block::LayerHidden}) {
        // Each round starts with a fresh menu. One left over from the round before would lie at
        // the same spot and could take the tap.
        layer->removeAllChildren();
        // Undoes the hidden layer of an earlier round, so the order of the cases does not matter.
        layer->setVisible(true);
        int fired = 0;
        Menu* menu = nullptr;
        MenuItemSprite* item = addButton(menu, &fired);
        if (block == Block::ItemDisabled) item->setEnabled(false);
        if (block == Block::ItemHidden) item->setVisible(false);
        if (block == Block::MenuDisabled) menu->setEnabled(false);
        if (block == Block::MenuHidden) menu->setVisible(false);
        if (block == Block::LayerHidden) layer->setVisible(false);

        const bool claimed = h.tapAt(Vec2(300, 300));
        const bool open = block == Block::None;
        EXPECT_EQ(fired, open ? 1 : 0) << int(block);
        // A blocked item does not even take the touch: it falls through to what is behind.
        EXPECT_EQ(claimed, open) << int(block);
        if (open) {
            EXPECT_EQ(lastSender, item);
        }
    }
}

TEST_F(MenuTest, PressedPictureShowsWhileHeldAndOnlyATapFires) {
    int fired = 0;
    Menu* menu = nullptr;
    MenuItemSprite* item = addButton(menu, &fired);
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();

    input->touchBegan(0, Vec2(300, 300));
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // This moves about 7 points from where the press began, little enough to remain a tap.
    input->touchMoved(0, Vec2(306, 303));
    EXPECT_TRUE(item->getSelectedImage()->isVisible()) << "a wobble keeps the press";
    input->touchEnded(0, Vec2(306, 303));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(item->getNormalImage()->isVisible());

    // A drag is no tap, even one that ends on the item where it started.
    input->touchBegan(0, Vec2(270, 300));
    // The item reaches from x 250 to 350, so the finger is still on it. The press ends because of
    // the 60 points travelled, not because the item was left.
    input->touchMoved(0, Vec2(330, 300));
    EXPECT_TRUE(item->getNormalImage()->isVisible()) << "the press is given up at once";
    // Coming back to within 2 points of the start does not revive the press.
    input->touchMoved(0, Vec2(272, 300));
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    input->touchEnded(0, Vec2(272, 300));
    EXPECT_EQ(fired, 1);

    // Pressed beside the item and released on it is no tap either.
    input->touchBegan(0, Vec2(355, 300));
    input->touchEnded(0, Vec2(345, 300));
    EXPECT_EQ(fired, 1);

    // The item covers x 250 to 350 and y 275 to 325, so this point lies one point inside both
    // edges.
    EXPECT_TRUE(h.tapAt(Vec2(349, 324))) << "the corner of a 100 x 50 item";
    EXPECT_EQ(fired, 2);
}

TEST_F(MenuTest, ItemsSwallowTheirTouchesAndAClaimAllLayerBlocksThem) {
    int behindHeard = 0;
    auto* behind = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it without swallowing. The menu is a child of the layer this
    // listener belongs to, so its items are asked first.
    behind->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++behindHeard, true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        behind, layer);
    int fired = 0;
    Menu* menu = nullptr;
    addButton(menu, &fired);

    h.tapAt(Vec2(300, 300));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(behindHeard, 0) << "the item swallowed the touch";
    h.tapAt(Vec2(800, 600));
    EXPECT_EQ(behindHeard, 1) << "a touch beside every item goes on";

    // A layer in front that claims every touch, as the login screens add.
    auto* blocker = engine::Layer::create();
    auto* claimAll = engine::EventListenerTouchOneByOne::create();
    claimAll->setSwallowTouches(true);
    claimAll->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        claimAll, blocker);
    // The higher order puts the blocker in front of the layer with the menu, so it is asked first
    // and swallows the tap.
    scene->addChild(blocker, 10);
    h.tapAt(Vec2(300, 300));
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, PicturesSwapAtRunTimeAndTogglesCycle) {
    int fired = 0;
    Menu* menu = nullptr;
    MenuItemSprite* item = addButton(menu, &fired);
    widgets_test::addPicture("wide.png", 200, 80, {0, 0, 200, 255});
    item->setNormalImage(Sprite::createWithSpriteFrameName("wide.png"));
    item->setSelectedImage(Sprite::createWithSpriteFrameName("wide.png"));
    EXPECT_EQ(item->getContentSize(), engine::Size(200, 80));
    // With the new size the item reaches from x 200 to 400 and y 260 to 340. The old 100 x 50
    // picture would have been missed here.
    EXPECT_TRUE(h.tapAt(Vec2(390, 330))) << "the new, larger picture is what is hit";
    EXPECT_EQ(fired, 1);

    std::vector<unsigned> seen;
    auto* on = engine::MenuItemImage::create("button.png", "button.png");
    auto* off = engine::MenuItemImage::create("pressed.png", "pressed.png");
    auto* toggle = engine::MenuItemToggle::createWithCallback(
        [&](engine::Ref* sender) {
            seen.push_back(static_cast<engine::MenuItemToggle*>(sender)->getSelectedIndex());
        },
        on, off, nullptr);
    toggle->setPosition(700, 300);
    menu->addChild(toggle);
    h.tapAt(Vec2(700, 300));
    h.tapAt(Vec2(700, 300));
    h.tapAt(Vec2(700, 300));
    // The toggle starts at index 0 and has already moved on when the callback runs, so three taps
    // report 1, 0 and 1.
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    EXPECT_EQ(off->getParent(), toggle);
    // Only the item being shown is a child of the toggle. The other is detached but still has to
    // be alive, ready for the next tap.
    EXPECT_EQ(on->getParent(), nullptr);
}

TEST_F(MenuTest, LabelLinkFiresAndAHandlerMayRemoveItsOwnMenu) {
    int fired = 0;
    auto* label =
        engine::Label::createWithTTF("privacy policy", "ARJULIAN.ttf", 28, engine::Size(200, 30));
    // The handler takes the menu out of the tree while that menu's own touch is still being
    // handled. The count comes first, so the captured reference is not needed after the removal.
    auto* link = engine::MenuItemLabel::create(label, [&](engine::Ref* sender) {
        ++fired;
        static_cast<engine::Node*>(sender)->getParent()->removeFromParent();
    });
    link->setPosition(640, 200);
    auto* menu = Menu::create(link, nullptr);
    layer->addChild(menu);
    EXPECT_EQ(link->getContentSize(), engine::Size(200, 30));
    EXPECT_TRUE(h.tapAt(Vec2(640, 200)));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // Lets frames run after the removal, so that leftovers of the menu would show up before the
    // last tap.
    h.advance(0.1);
    EXPECT_FALSE(h.tapAt(Vec2(640, 200)));
}

}  // namespace
