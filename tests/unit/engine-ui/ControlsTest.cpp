/*
 * Drives a slider and a check box with simulated touches and checks both their state and the
 * events they report. The fixture registers plain coloured pictures first, because the controls
 * are created from picture names. Each test puts its control on the layer, attaches a listener
 * that appends to local vectors, and compares those vectors after a gesture. The listeners hold
 * the vectors by reference, so gestures belong inside the test body, while the vectors exist.
 */
#include "engine/ui/CheckBox.h"
#include "engine/ui/Slider.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

#include <vector>

namespace {

using engine::Slider;
using engine::Vec2;
using widgets_test::WidgetTest;

class ControlsTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The 400-point width sets the scale for the slider test: one percent is 4 points of
        // travel.
        widgets_test::addPicture("track.png", 400, 20, {80, 80, 80, 255});
        widgets_test::addPicture("fill.png", 400, 20, {0, 160, 255, 255});
        widgets_test::addPicture("ball.png", 40, 40, {255, 255, 255, 255});
        widgets_test::addPicture("box.png", 40, 40, {255, 255, 255, 255});
        widgets_test::addPicture("mark.png", 30, 30, {0, 200, 0, 255});
    }
};

TEST_F(ControlsTest, SliderReportsPercentagesToBothEndsAndKeepsBallEventsApart) {
    auto* slider = Slider::create("track.png", "ball.png");
    slider->loadProgressBarTexture("fill.png");
    slider->setPosition(640, 360);  // the track runs from x 440 to 840
    std::vector<int> changed;
    std::vector<Slider::EventType> others;
    slider->addEventListener([&](engine::Ref* sender, Slider::EventType type) {
        if (type == Slider::EventType::ON_PERCENTAGE_CHANGED) {
            changed.push_back(static_cast<Slider*>(sender)->getPercent());
        } else {
            others.push_back(type);
        }
    });
    layer->addChild(slider);

    // The press at x 640 lies 200 of 400 points along the track, hence 50. The drag then ends 340
    // points left of the track, where the value stops at 0.
    h.drag(Vec2(640, 360), Vec2(100, 360), 4);
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.front(), 50) << "the press moves the ball under the finger";
    EXPECT_EQ(changed.back(), 0) << "beyond the left end is 0";
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(others, (std::vector<Slider::EventType>{Slider::EventType::ON_SLIDEBALL_DOWN,
                                                      Slider::EventType::ON_SLIDEBALL_UP}));

    changed.clear();
    h.drag(Vec2(440, 360), Vec2(1200, 360), 4);
    EXPECT_EQ(changed.back(), 100) << "beyond the right end is 100";
    EXPECT_EQ(slider->getPercent(), 100);

    // Emptied here so that an entry found below could come only from setPercent or from the drag
    // on the disabled slider.
    changed.clear();
    slider->setPercent(25);
    EXPECT_TRUE(changed.empty()) << "code moving the ball reports nothing";
    slider->setEnabled(false);
    // On an enabled slider this press would give 50, so a remaining 25 shows the touch had no
    // effect.
    h.drag(Vec2(640, 360), Vec2(700, 360), 2);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(slider->getPercent(), 25);
}

TEST_F(ControlsTest, CheckBoxFlipsOnATapAndReportsTheNewState) {
    auto* box = engine::CheckBox::create("box.png", "mark.png");
    box->setPosition(300, 300);
    std::vector<engine::CheckBox::EventType> events;
    box->addEventListener(
        [&](engine::Ref*, engine::CheckBox::EventType type) { events.push_back(type); });
    layer->addChild(box);

    EXPECT_TRUE(h.tap(box));
    EXPECT_TRUE(box->isSelected());
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(300, 300)), engine::Color4B(0, 200, 0, 255)) << "the mark shows";
    h.tap(box);
    EXPECT_FALSE(box->isSelected());
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(300, 300)), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(events,
              (std::vector<engine::CheckBox::EventType>{engine::CheckBox::EventType::SELECTED,
                                                        engine::CheckBox::EventType::UNSELECTED}));

    // Released away from the box, or disabled: no change.
    h.drag(Vec2(300, 300), Vec2(600, 300), 2);
    box->setEnabled(false);
    // The box is unselected by now, so a drag or tap that counted would add a third event.
    h.tap(box);
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
