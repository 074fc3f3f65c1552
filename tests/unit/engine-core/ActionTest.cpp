/*
 * Runs actions on a sprite in a live scene, one fixed frame at a time, and checks the node's state
 * after exact frame counts. A frame is 1/60 s, so a duration converts directly: 0.2 s is 12
 * frames. Many checks sit on the last frame of an action or just before it, where a rounding error
 * or lost leftover time would show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Engine.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {
// The harness is a member, so it exists before SetUp builds the scene. The scene and node pointers
// do not own what they point to.
struct ActionTest : ::testing::Test {
    harness::Harness h;
    Scene* scene = nullptr;
    Sprite* node = nullptr;
    // The node must belong to the running scene, since otherwise the steps would not advance its
    // actions.
    void SetUp() override {
        scene = Scene::create();
        node = Sprite::create();
        scene->addChild(node);
        h.run(scene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            h.step();
    }
};
}  // namespace

// An action must end on its own frame and the next one must begin with no gap. The whole sequence
// takes 0.4 s, or 24 frames.
TEST_F(ActionTest, SequenceHandsOverExactlyAtEachEnd) {
    bool called = false;
    node->runAction(Sequence::create(MoveTo::create(0.2f, Vec2(100, 0)), ScaleTo::create(0.2f, 3),
                                     CallFunc::create([&] { called = true; }), nullptr));
    // Half of the 12 frames of the move, hence half of the 100 units.
    frames(6);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    frames(6);  // 0.2 s: the move is done, the scale not begun
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    // 23 frames in all, one short of the end. The callback takes no time, so it must run in the
    // same frame that finishes the scaling.
    frames(11);
    EXPECT_FALSE(called);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);  // 0.4 s
    EXPECT_FLOAT_EQ(node->getScale(), 3);
    EXPECT_TRUE(called);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// 10000 frames are 166.67 s, or 238.095 turns of 0.7 s, which leaves about 34.29 degrees. Small
// errors at the 238 restarts would add up, and all of them together must stay within 0.05 degrees.
TEST_F(ActionTest, RepeatForeverStaysInPhaseOverTenThousandFrames) {
    node->runAction(RepeatForever::create(RotateBy::create(0.7f, 360)));
    frames(10000);
    double expected = std::fmod(10000.0 / 60 / 0.7, 1.0) * 360;
    // The added turn keeps the angle from being negative if the node stores it as a value down to
    // -360.
    double actual = std::fmod(double(node->getRotation()) + 360, 360);
    EXPECT_NEAR(actual, expected, 0.05);
}

// One round of the sequence takes 0.2 s, so three take 0.6 s, twice as long as the fade. The spawn
// must last as long as its longest part: at frame 18 it still counts as running, and at frame 36
// it is gone.
TEST_F(ActionTest, SpawnRepeatAndNestingEndTogether) {
    node->runAction(Spawn::create(Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(10, 0)),
                                                                  DelayTime::create(0.1f), nullptr),
                                                 3),
                                  FadeOut::create(0.3f), nullptr));
    frames(18);  // 0.3 s: the fade is over, the second move just done
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(18);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Actions without a duration share a frame with what follows them. One step therefore shows and
// places the node, and the hiding waits for the 6 frames of the delay.
TEST_F(ActionTest, InstantActionsActInOrder) {
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), Place::create(Vec2(5, 6)),
                                     DelayTime::create(0.1f), Hide::create(), nullptr));
    h.step();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    frames(6);
    EXPECT_FALSE(node->isVisible());
}

// Removing the node from its scene destroys it while its own sequence is running. After the 7
// frames node is dangling, so only the scene and the flag are looked at.
TEST_F(ActionTest, RemoveSelfInsideASequenceDestroysTheNodeSafely) {
    bool after = false;
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                     CallFunc::create([&] { after = true; }), nullptr));
    frames(7);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(after);  // the node's cleanup stopped the rest
}

// The move covers one unit per frame. Stopping it after 30 frames leaves the node at 30, while the
// untagged fade goes on to its end.
TEST_F(ActionTest, TagsFindAndStopActions) {
    Action* move = MoveBy::create(1, Vec2(60, 0));
    move->setTag(5);
    node->runAction(move);
    node->runAction(FadeOut::create(1));
    EXPECT_EQ(node->getActionByTag(5), move);
    EXPECT_EQ(node->getActionByTag(6), nullptr);
    frames(30);
    node->stopActionByTag(5);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, EasingsOvershootButEndOnTheTarget) {
    Node* in = Node::create();
    Node* out = Node::create();
    scene->addChild(in);
    scene->addChild(out);
    in->runAction(EaseBackIn::create(MoveTo::create(1, Vec2(100, 0))));
    out->runAction(EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))));
    // Frame 12 is 0.2 s, where the first easing is still below its start. Frame 48 is 0.8 s, where
    // the second is past its target, and at frame 60 both must be exactly on it.
    frames(12);
    EXPECT_LT(in->getPositionX(), 0);  // pulls back first
    frames(36);
    EXPECT_GT(out->getPositionX(), 100);  // overshoots
    frames(12);
    EXPECT_FLOAT_EQ(in->getPositionX(), 100);
    EXPECT_FLOAT_EQ(out->getPositionX(), 100);
}

// From 350 to 10 the short way is +20 degrees, so halfway is 360, which folds to 0. The long way
// of -340 would pass 180 there instead.
TEST_F(ActionTest, RotateToTurnsTheShortWay) {
    node->setRotation(350);
    node->runAction(RotateTo::create(0.5f, 10));
    frames(15);
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 0, 1e-3);
    frames(15);
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 10, 1e-3);
}

// The start is folded into one turn, but the target is not. From 720 to 720 the node therefore
// starts at 0 and makes two full turns, with 360 halfway. From 0 to 540 it turns the full 540
// degrees and not the shorter 180.
TEST_F(ActionTest, RotateToTurnsTheWholeTurnsOfItsTarget) {
    struct Case {
        float from, to, halfway, end;
    };
    for (const Case& c : {Case{0, 720, 360, 720}, Case{0, 360, 180, 360}, Case{0, -720, -360, -720},
                          Case{720, 720, 360, 720}, Case{0, 540, 270, 540}, Case{0, 13, 6.5f, 13},
                          Case{26, 0, 13, 0}}) {
        // Clears the action of the previous case, so that just one action sets the rotation.
        node->stopAllActions();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(0.5f, c.to));
        frames(15);
        EXPECT_NEAR(node->getRotation(), c.halfway, 1e-2) << c.from << " to " << c.to;
        frames(15);
        EXPECT_NEAR(node->getRotation(), c.end, 1e-2) << c.from << " to " << c.to;
    }
}

// The second run starts from 720. Only because that is folded to 0 does it turn again; otherwise
// start and target would be equal and the node would stand still.
TEST_F(ActionTest, RotateToForeverKeepsSpinning) {
    node->runAction(RepeatForever::create(RotateTo::create(5, 720)));
    frames(150);  // 2.5 s: half of the first run, a whole turn
    EXPECT_NEAR(node->getRotation(), 360, 1e-2);
    frames(300);  // 7.5 s: half of the second run
    EXPECT_NEAR(node->getRotation(), 360, 1e-2);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndLoops) {
    Texture2D* texture = autoreleased(new Texture2D());
    std::vector<uint8_t> pixels(30 * 10 * 4, 255);
    texture->initWithData(pixels.data(), 30, 10);
    std::vector<SpriteFrame*> frames3;
    for (int i = 0; i < 3; ++i)
        frames3.push_back(SpriteFrame::createWithTexture(texture, Rect(i * 10.f, 0, 10, 10)));
    // Three frames of 0.1 s shown twice make 0.6 s, or 36 steps.
    Animation* animation = Animation::createWithSpriteFrames(frames3, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    SpriteFrame* original = SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 10));
    // Must be set before the action starts, since this is the frame it has to bring back at the
    // end.
    node->setSpriteFrame(original);
    node->runAction(Animate::create(animation));
    std::vector<SpriteFrame*> seen;
    // Each picture lasts 6 steps. The samples fall on the first step and every sixth after it,
    // just past each change of picture.
    for (int i = 0; i < 36; ++i) {
        h.step();
        if (i % 6 == 0) seen.push_back(node->getSpriteFrame());
    }
    // Frames shown at 1/60 s, 7/60 s, ... : 0, 1, 2, then the second loop.
    std::vector<SpriteFrame*> expected{frames3[0], frames3[1], frames3[2],
                                       frames3[0], frames3[1], frames3[2]};
    EXPECT_EQ(seen, expected);
    // The 37th step is past the end of the second loop, so the original frame must be back.
    h.step();
    EXPECT_EQ(node->getSpriteFrame(), original);
}
