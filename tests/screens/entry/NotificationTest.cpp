// The in-game banner's layout, and how two banners shown together behave.

#include <gtest/gtest.h>

#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/DrawNode.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/render/Label.h"
#include "screens/entry/Notification.h"
#include "tests/harness/Harness.h"

namespace {

class NotificationTest : public ::testing::Test {
  protected:
    // Declared as a member, so each test gets its own harness, and it exists before the first
    // banner is created.
    harness::Harness h;

    // Finds the first direct child of type T, or nullptr; it does not look deeper.
    template <class T>
    static T* child(engine::Node* node) {
        for (engine::Node* c : node->getChildren())
            if (auto* found = dynamic_cast<T*>(c)) return found;
        return nullptr;
    }
};

TEST_F(NotificationTest, TheBannerWaitsOneScreenLeftOfTheTopEdge) {
    Notification* banner = Notification::create(1, "Asha is online");
    ASSERT_NE(banner, nullptr);
    engine::DrawNode* bar = child<engine::DrawNode>(banner);
    engine::Label* label = child<engine::Label>(banner);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(label, nullptr);
    // The bar starts one design width, 1280, to the left. The label's -640 is the middle of the
    // span from -1280 to 0, so moving the banner by 1280 centres the text on the screen.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(-1280, 640));
    EXPECT_EQ(label->getPosition(), engine::Vec2(-640, 680));
    EXPECT_EQ(label->getString(), "Asha is online");
    EXPECT_FLOAT_EQ(label->getFontSize(), 35);
    EXPECT_NEAR(label->getDimensions().width, 1280 / 1.1f, 0.01);
    EXPECT_FLOAT_EQ(label->getDimensions().height, 60);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::CENTER);
}

TEST_F(NotificationTest, OnlyTheEmptyLayerPublishesItself) {
    // The pointer is static and outlives a test, so it is cleared before checking that create()
    // with a text leaves it alone.
    Notification::NotificationObject = nullptr;
    Notification* banner = Notification::create(1, "x");
    EXPECT_EQ(Notification::NotificationObject, nullptr);
    // Made with new, so the test holds the only reference and release() below destroys the layer
    // at once.
    auto* empty = new Notification();
    EXPECT_EQ(Notification::NotificationObject, empty);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
    EXPECT_EQ(banner->getChildrenCount(), 2u);
    empty->release();
    EXPECT_EQ(Notification::NotificationObject, nullptr) << "a layer that is gone is not published";
}

TEST_F(NotificationTest, AnOlderLayerGoingLeavesTheNewerOnePublished) {
    auto* older = new Notification();
    auto* newer = new Notification();
    // The destructor may clear the static pointer only if it still points to the layer being
    // destroyed; otherwise the newer layer would be lost here.
    older->release();
    EXPECT_EQ(Notification::NotificationObject, newer);
    newer->release();
    EXPECT_EQ(Notification::NotificationObject, nullptr);
}

TEST_F(NotificationTest, ALongTextIsWrappedAndCutInsideItsBox) {
    std::string text;
    // 28 characters repeated 40 times give 1120, far more than two lines can hold.
    for (int i = 0; i < 40; ++i)
        text += "friend request from someone ";
    Notification* banner = Notification::create(1, text);
    engine::Label* label = child<engine::Label>(banner);
    ASSERT_NE(label, nullptr);
    const auto& lines = label->getLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 2u);  // 35-point lines in a 60-point box
    std::string shown;
    for (const auto& line : lines)
        shown += line;
    EXPECT_LT(shown.size(), text.size());
}

TEST_F(NotificationTest, TwoBannersShownTogetherBothSlideNothingQueuesThem) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    engine::Director::getInstance()->runWithScene(scene);
    // A step of zero length lets the scene start without using up any of the banners' time.
    engine::Director::getInstance()->step(0);
    Notification* banners[] = {Notification::create(1, "first"), Notification::create(1, "second")};
    for (Notification* banner : banners) {
        scene->addChild(banner, 1000);
        // The slide takes 1 s in, 1.5 s of rest and 1 s out, 3.5 s in all, after which the banner
        // removes itself.
        banner->runAction(engine::Sequence::create(engine::MoveTo::create(1, engine::Vec2(1280, 0)),
                                                   engine::DelayTime::create(1.5f),
                                                   engine::MoveTo::create(1, engine::Vec2(2560, 0)),
                                                   engine::RemoveSelf::create(), nullptr));
    }
    // 60 frames of 1/60 s make up the first second, so both banners should have arrived at 1280
    // together; a queued one would still be at 0.
    for (int frame = 0; frame < 60; ++frame)
        engine::Director::getInstance()->step(1.0f / 60);
    for (Notification* banner : banners)
        EXPECT_NEAR(banner->getPositionX(), 1280, 1);
    // With these 160 frames the total is 220, ten more than the 210 that 3.5 s needs, which leaves
    // room for rounding.
    for (int frame = 0; frame < 160; ++frame)
        engine::Director::getInstance()->step(1.0f / 60);
    size_t left = 0;
    // Counts what is left by searching the scene, as the pointers in the array may no longer be
    // valid once the banners have removed themselves.
    for (engine::Node* c : scene->getChildren())
        left += dynamic_cast<Notification*>(c) != nullptr;
    EXPECT_EQ(left, 0u);
}

}  // namespace
