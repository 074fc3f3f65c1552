/*
 * Draws progress timers and nine-slice sprites and judges them by the colours of the finished
 * frame. A test adds its node to the layer, runs a step and reads pixels at chosen points; after a
 * property changes, another step comes before the next read. Points count y upwards in a window
 * 720 high, while a captured image counts rows from the top. Black stands for places where nothing
 * was drawn, so the test pictures use other colours.
 */
#include "engine/base/ActionInterval.h"
#include "engine/base/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "tests/unit/engine-ui/WidgetFixture.h"

#include <cstdlib>

namespace {

using engine::Color4B;
using engine::ProgressTimer;
using engine::Vec2;
using widgets_test::WidgetTest;

const Color4B kWhite(255, 255, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

class DrawingTest : public WidgetTest {
  protected:
    // A timer on a white 100 x 100 square centred at (640, 360).
    ProgressTimer* addTimer(ProgressTimer::Type type) {
        widgets_test::addPicture("square.png", 100, 100, kWhite);
        auto* timer =
            ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("square.png"));
        timer->setType(type);
        timer->setPosition(640, 360);
        layer->addChild(timer);
        return timer;
    }
};

TEST_F(DrawingTest, RadialTimerAtAQuarterCoversTheUpperRightQuarter) {
    ProgressTimer* ring = addTimer(ProgressTimer::Type::RADIAL);
    ring->setPercentage(25);
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(665, 385)), kWhite) << "upper right";
    // This point is 45 right and 40 up from the centre, near the corner of a square that reaches
    // 50 each way. It shows that the sector fills the square and is not cut to a circle.
    EXPECT_EQ(h.pixelAt(Vec2(685, 400)), kWhite);
    EXPECT_EQ(h.pixelAt(Vec2(665, 335)), kBlack) << "lower right";
    EXPECT_EQ(h.pixelAt(Vec2(615, 335)), kBlack) << "lower left";
    EXPECT_EQ(h.pixelAt(Vec2(615, 385)), kBlack) << "upper left";

    // The percentage stays at 25; only the sweep turns round, so the filled quarter moves from the
    // right of the top centre line to the left of it.
    ring->setReverseDirection(true);
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(615, 385)), kWhite) << "reversed, the upper left";
    EXPECT_EQ(h.pixelAt(Vec2(665, 385)), kBlack);

    ring->setPercentage(0);
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(615, 385)), kBlack) << "nothing at 0 %";
}

TEST_F(DrawingTest, BarTimerFillsFromItsMidpointAndFollowsProgressActions) {
    ProgressTimer* meter = addTimer(ProgressTimer::Type::BAR);
    // Midpoint x 0 anchors the fill at the left edge, and a change rate of (1, 0) lets only the
    // width follow the percentage. The square starts at x 590, so 30 % ends at 620, between the
    // two points read below.
    meter->setMidpoint(Vec2(0, 0));
    meter->setBarChangeRate(Vec2(1, 0));
    meter->setPercentage(30);
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(605, 360)), kWhite) << "the first 30 points from the left";
    EXPECT_EQ(h.pixelAt(Vec2(625, 360)), kBlack);

    meter->runAction(engine::ProgressFromTo::create(1, 100, 0));
    // Half of the one-second run from 100 to 0 should leave about 50; the tolerance of 2 allows
    // for time passing in whole frames.
    h.advance(0.5);
    EXPECT_NEAR(meter->getPercentage(), 50, 2);
    // Together 1.1 seconds have passed, beyond the action's end, so the value must be exactly 0.
    h.advance(0.6);
    EXPECT_EQ(meter->getPercentage(), 0);
    meter->setPercentage(250);
    EXPECT_EQ(meter->getPercentage(), 100) << "clamped";
}

TEST_F(DrawingTest, ATurnedBarKeepsItsPictureTheRightWayRound) {
    // Left half red, right half green; the meter panel of the table is turned like this.
    engine::Image image;
    image.initWithColor(120, 20, Color4B(255, 0, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 60; x < 120; ++x)
            image.setPixel(x, y, Color4B(0, 255, 0, 255));
    }
    auto* texture = new engine::Texture2D();
    texture->initWithImage(&image);
    // Gives up the reference that came with new, so the test need not release the texture itself.
    texture->autorelease();
    auto* meter = ProgressTimer::create(engine::Sprite::createWithTexture(texture));
    meter->setType(ProgressTimer::Type::BAR);
    meter->setMidpoint(Vec2(0, 0));
    meter->setBarChangeRate(Vec2(1, 0));
    meter->setPercentage(100);
    // A quarter turn anticlockwise brings the left end to the bottom. The 120-point bar then
    // covers y 300 to 420, with the red half below 360 and the green half above it.
    meter->setRotation(-90);
    meter->setPosition(640, 360);
    layer->addChild(meter);
    h.step();
    EXPECT_EQ(h.pixelAt(Vec2(640, 330)), Color4B(255, 0, 0, 255)) << "the start is at the bottom";
    EXPECT_EQ(h.pixelAt(Vec2(640, 390)), Color4B(0, 255, 0, 255));
}

TEST_F(DrawingTest, NineSliceKeepsItsCornersWhileTheMiddleStretches) {
    // 30 x 30: a red frame of 10 around a green middle, drawn at 300 x 60.
    widgets_test::addPicture("bubble.png", 30, 30, {0, 255, 0, 255}, {255, 0, 0, 255}, 10);
    auto* bubble = engine::Scale9Sprite::create("bubble.png");
    bubble->setContentSize(engine::Size(300, 60));
    bubble->setAnchorPoint(Vec2::ZERO);
    bubble->setPosition(100, 100);
    layer->addChild(bubble);
    h.step();
    const Color4B red(255, 0, 0, 255), green(0, 255, 0, 255);
    EXPECT_EQ(h.pixelAt(Vec2(105, 105)), red) << "corner";
    EXPECT_EQ(h.pixelAt(Vec2(395, 155)), red) << "opposite corner";
    EXPECT_EQ(h.pixelAt(Vec2(250, 105)), red) << "the bottom edge stays 10 high";
    EXPECT_EQ(h.pixelAt(Vec2(250, 125)), green) << "middle";
    // Plain scaling would widen the 10-point frame tenfold to 100, and this point, 15 from the
    // left edge, would be red.
    EXPECT_EQ(h.pixelAt(Vec2(115, 130)), green) << "10 from the left is already the middle";
    EXPECT_EQ(h.pixelAt(Vec2(405, 130)), kBlack) << "nothing beyond the drawn size";
}

TEST_F(DrawingTest, ANineSliceAtItsOwnSizeLooksLikeThePicture) {
    // A thin frame shows any seam between the parts; half-point positions put the part edges
    // between pixels.
    widgets_test::addPicture("field.png", 205, 53, {30, 30, 30, 255}, {250, 200, 60, 255}, 2);
    auto* field = engine::Scale9Sprite::create("field.png");
    field->setAnchorPoint(Vec2::ZERO);
    field->setPosition(100.5f, 100.5f);
    layer->addChild(field);
    // The same picture as an ordinary sprite is the reference. It sits exactly 300 points to the
    // right with the same half-point offset, so both are sampled alike.
    auto* picture = engine::Sprite::createWithSpriteFrameName("field.png");
    picture->setAnchorPoint(Vec2::ZERO);
    picture->setPosition(400.5f, 100.5f);
    layer->addChild(picture);
    h.step();
    engine::Image frame;
    ASSERT_TRUE(h.captureImage(frame));
    int differing = 0;
    // Turns y 98 to 158 into rows from the top, 562 to 621. Both pictures cover y 100.5 to 153.5,
    // so the scan includes their outer edges and a little background.
    for (int row = 720 - 158; row < 720 - 98; ++row) {
        for (int x = 98; x < 308; ++x) {
            const Color4B a = frame.getPixel(x, row);
            const Color4B b = frame.getPixel(x + 300, row);
            // The three channel differences are summed, and up to 30 is accepted, so slight
            // rounding in the blended edge pixels does not count as a seam.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
