#include "engine/base/EventDispatcher.h"
#include "engine/base/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

#include <cmath>

namespace {

using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using widgets_test::WidgetTest;

// A vertical list window of 400 x 300 at (100, 100) over a 400 x 900 list; ten buttons of
// 100 x 50, one every 90 points from the top of the list, each counting its taps.
class ScrollViewTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        view = ScrollView::create();
        view->setContentSize(Size(400, 300));
        view->setInnerContainerSize(Size(400, 900));
        view->setPosition(100, 100);
        auto* menu = engine::Menu::create();
        menu->setPosition(Vec2::ZERO);
        for (int i = 0; i < 10; ++i) {
            auto* item = engine::MenuItemSprite::create(
                engine::Sprite::createWithSpriteFrameName("button.png"),
                engine::Sprite::createWithSpriteFrameName("pressed.png"),
                [this, i](engine::Ref*) { ++taps[i]; });
            item->setPosition(200, 900 - 45 - 90 * i);
            menu->addChild(item);
        }
        view->addChild(menu);
        view->jumpToTop();
        layer->addChild(view);
    }

    // The world centre of button i where it stands now.
    Vec2 button(int i) const {
        return view->getInnerContainer()->convertToWorldSpace(Vec2(200, 900 - 45 - 90 * i));
    }

    ScrollView* view = nullptr;
    int taps[10] = {};
};

TEST_F(ScrollViewTest, ADragScrollsWithoutFiringTheItemUnderIt) {
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600)) << "jumpToTop shows the top";
    EXPECT_TRUE(h.tapAt(button(0)));
    EXPECT_EQ(taps[0], 1);

    // A drag upwards that starts on button 1.
    const Vec2 start = button(1);
    h.drag(start, start + Vec2(0, 150), 10);
    EXPECT_EQ(taps[1], 0);
    EXPECT_GT(view->getInnerContainerPosition().y, -600 + 100) << "the list followed";

    // A wobble within the tap distance is still a tap.
    const Vec2 at = button(2);
    h.drag(at, at + Vec2(4, -5), 2);
    EXPECT_EQ(taps[2], 1);
}

TEST_F(ScrollViewTest, OnlyWhatShowsThroughTheWindowCanBeTouched) {
    // Button 3 is on the screen but below the window while the top is shown.
    const Vec2 hidden = button(3);
    ASSERT_LT(hidden.y, 100);
    ASSERT_GT(hidden.y, 0);
    h.tapAt(hidden);
    EXPECT_EQ(taps[3], 0);

    // A disabled view neither scrolls nor lets touches reach its children.
    view->setEnabled(false);
    h.tapAt(button(0));
    EXPECT_EQ(taps[0], 0);
    h.drag(button(1), button(1) + Vec2(0, 150));
    h.scroll(view, -3);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    view->setEnabled(true);
    h.tapAt(button(0));
    EXPECT_EQ(taps[0], 1);
}

TEST_F(ScrollViewTest, EndsStopTheContentOrBounceItBack) {
    // Pulling the top of the list further down: without bounce it stays at the end.
    h.drag(Vec2(300, 390), Vec2(300, 120), 10);
    h.advance(1);
    EXPECT_EQ(view->getInnerContainerPosition().y, -600);

    view->setBounceEnabled(true);
    h.drag(Vec2(300, 390), Vec2(300, 120), 10);
    EXPECT_LT(view->getInnerContainerPosition().y, -600) << "with bounce it follows past the end";
    h.advance(2);
    EXPECT_EQ(view->getInnerContainerPosition().y, -600) << "and springs back";
    EXPECT_FALSE(view->isScrolling());

    // The wheel: away from the user shows what lies above; it stops at the ends.
    view->jumpToBottom();
    h.scroll(view, 2);
    EXPECT_EQ(view->getInnerContainerPosition().y, -120);
    h.scroll(view, 50);
    EXPECT_EQ(view->getInnerContainerPosition().y, -600);
    h.scroll(view, -3);
    EXPECT_EQ(view->getInnerContainerPosition().y, -420);
}

TEST_F(ScrollViewTest, AFlingKeepsGoingAfterTheReleaseAndStopsAtTheEnd) {
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->touchBegan(0, Vec2(300, 150));
    for (int i = 1; i <= 6; ++i) {
        h.step();
        input->touchMoved(0, Vec2(300, 150 + 25.0f * i));
    }
    input->touchEnded(0, Vec2(300, 300));
    const float released = view->getInnerContainerPosition().y;
    h.advance(0.2);
    EXPECT_GT(view->getInnerContainerPosition().y, released) << "the content coasts on";
    h.advance(5);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0) << "a fast fling stops at the bottom end";
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, ContentOutsideTheWindowIsNotDrawn) {
    widgets_test::addPicture("block.png", 400, 900, {255, 255, 255, 255});
    auto* block = engine::Sprite::createWithSpriteFrameName("block.png");
    block->setAnchorPoint(Vec2::ZERO);
    view->addChild(block, -1);
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(450, 250)).r, 255) << "inside the window";
    EXPECT_EQ(h.pixelAt(Vec2(450, 95)).r, 0) << "below the window";
    EXPECT_EQ(h.pixelAt(Vec2(450, 405)).r, 0) << "above the window";
}

TEST(ScrollViewChildren, HorizontalRowJumpsToItsEndsAndKeepsChildrenInItsContainer) {
    harness::Harness h;
    auto* scene = engine::Scene::create();
    h.run(scene);
    auto* row = ScrollView::create();
    row->setDirection(ScrollView::Direction::HORIZONTAL);
    row->setContentSize(Size(300, 100));
    row->setInnerContainerSize(Size(1000, 50));
    EXPECT_EQ(row->getInnerContainerSize(), Size(1000, 100)) << "never smaller than the window";
    auto* child = engine::Node::create();
    row->addChild(child, 0, "child");
    EXPECT_EQ(child->getParent(), row->getInnerContainer());
    EXPECT_EQ(row->getChildByName("child"), child);
    row->jumpToRight();
    EXPECT_EQ(row->getInnerContainerPosition(), Vec2(-700, 0));
    row->jumpToLeft();
    EXPECT_EQ(row->getInnerContainerPosition(), Vec2(0, 0));
    row->setInnerContainerPosition(Vec2(-5000, 30));
    EXPECT_EQ(row->getInnerContainerPosition(), Vec2(-700, 0)) << "clamped to the range";
    row->setInnerContainerPosition(Vec2(std::nanf(""), 0));
    EXPECT_EQ(row->getInnerContainerPosition(), Vec2(0, 0)) << "not a number is dropped";
    row->setInnerContainerSize(Size(std::nanf(""), 100));
    EXPECT_EQ(row->getInnerContainerSize(), Size(300, 100));
}

}  // namespace
