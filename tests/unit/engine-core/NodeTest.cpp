/*
 * Exercises the node tree: child order and lookup, transforms through parents, cascading colour
 * and opacity, enter and exit events, scheduled work, and object lifetime. Lifetime rests on
 * reference counts: a created node is autoreleased and lives past the frame only if a parent or a
 * retain holds it. Several tests therefore depend on when a frame ends, and advance the harness to
 * reach that point. Tracked nodes write their events to a log, so that order can be compared as a
 * list.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Node that records entering, leaving and destruction under its name. The log belongs to the test
// and must outlive the node, because the destructor writes to it too.
struct Tracked : Node {
    static Tracked* create(std::vector<std::string>* log, const std::string& name) {
        auto* n = autoreleased(new Tracked());
        n->_log = log;
        n->setName(name);
        return n;
    }
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children; that puts the
        // parent's entry ahead of theirs.
        _log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        _log->push_back("exit " + getName());
        Node::onExit();
    }
    ~Tracked() override { _log->push_back("destroyed " + getName()); }
    std::vector<std::string>* _log = nullptr;
};

void expectNear(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

}  // namespace

TEST(Node, ChildrenSortByZOrderThenArrivalAndLookupsFindThem) {
    harness::Harness h;
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 1, "a");
    // An integer third argument is a tag, a string is a name; the lookups below use both.
    parent->addChild(b, -1, 7);
    parent->addChild(c, 1, "c");
    parent->addChild(d, 0);
    // Sorted by z: b at -1, d at 0, then a and c, which tie at 1 and keep the order in which they
    // were added.
    std::vector<Node*> expected{b, d, a, c};
    EXPECT_EQ(parent->getChildren(), expected);
    a->setLocalZOrder(1);  // unchanged z keeps its place
    EXPECT_EQ(parent->getChildren(), expected);
    parent->reorderChild(a, 1);  // re-arrives behind c
    expected = {b, d, c, a};
    EXPECT_EQ(parent->getChildren(), expected);
    EXPECT_EQ(parent->getChildByName("c"), c);
    EXPECT_EQ(parent->getChildByTag(7), b);
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);
    parent->removeChildByName("c");
    EXPECT_EQ(parent->getChildByName("c"), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 3u);
}

TEST(Node, TransformsThroughTheParentChainRoundTrip) {
    harness::Harness h;
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setRotation(90);  // clockwise
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setContentSize(Size(10, 20));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(10, 0);
    inner->setScaleX(-1);  // flipped
    outer->addChild(inner);

    // inner's anchor sits at (10, 0) of outer; outer turns that clockwise to (0, -10), scales
    // it to (0, -20) and moves it to (100, 30).
    expectNear(inner->convertToWorldSpace(Vec2(5, 10)), Vec2(100, 30));
    // One unit to the right in inner is one unit left in outer (flip), i.e. up in the world.
    expectNear(inner->convertToWorldSpace(Vec2(6, 10)), Vec2(100, 32));
    Vec2 world(123, 45);
    expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(world)), world);
    // Measured from the anchor rather than the lower left corner, so the anchor's own world
    // position gives zero.
    expectNear(inner->convertToNodeSpaceAR(Vec2(100, 30)), Vec2(0, 0));

    Rect box = inner->getBoundingBox();  // in outer: 10 x 20 centred on (10, 0)
    // The negative scale swaps left and right, yet the box must keep its smaller x as the minimum:
    // 10 - 5 = 5.
    EXPECT_NEAR(box.getMinX(), 5, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 10, 1e-3);
}

TEST(Node, IgnoringTheAnchorPlacesTheLowerLeftCorner) {
    harness::Harness h;
    Layer* layer = Layer::create();
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10, 20));
    layer->setScale(0.5f);  // scales about the middle of the screen-sized content
    // Half of 1280 x 720 about its middle moves the corner in by a quarter of each side, 320 and
    // 180.
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10 + 320, 20 + 180));
}

TEST(Node, OpacityAndColourCascadeOnlyWhereEnabled) {
    harness::Harness h;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);
    // Enabled after the values were set, so switching it on must itself update the child: 128 *
    // 128 / 255 is about 64.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
}

TEST(Node, EnterAndExitFollowTheRunningSceneAndRemovalDestroys) {
    harness::Harness h;
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    Tracked* parent = Tracked::create(&log, "parent");
    parent->addChild(Tracked::create(&log, "child"));
    scene->addChild(parent);
    h.run(scene);
    EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child"}));
    log.clear();
    // The scene holds the last reference, so removal destroys the parent at once. Its destructor
    // body logs before the base class lets go of the child, hence the order below.
    scene->removeChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child", "destroyed parent",
                                             "destroyed child"}));
}

TEST(Node, ActionsAndSchedulesWaitForTheSceneAndStopOnRemoval) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    Node* node = Node::create();
    // Keeps the node alive while it has no parent; the release at the end matches it.
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    h.advance(0.5);
    EXPECT_EQ(ticks, 0);  // not in the tree yet
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    h.advance(0.5);
    // Half a second is 30 frames at 60 a second, and half of the 60 unit move.
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);

    // Without cleanup the action and the schedule stay attached but stand still, so the move
    // finishes its second half only after the node is added back.
    node->removeFromParentAndCleanup(false);  // paused, kept
    h.advance(0.5);
    EXPECT_EQ(ticks, 30);
    scene->addChild(node);
    h.advance(0.5);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);

    // The default does clean up, so nothing is left to resume even though the node itself lives
    // on.
    node->removeFromParent();  // cleanup drops them
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isScheduled("tick"));
    node->release();
}

TEST(Ref, AutoreleasedObjectsLiveUntilTheEndOfTheFrameUnlessRetained) {
    harness::Harness h;
    std::vector<std::string> log;
    Tracked::create(&log, "loose");
    Node* kept = Tracked::create(&log, "kept");
    kept->retain();
    // The end of the frame drops the reference from creation. That was the only one "loose" had,
    // while "kept" still has its retain.
    h.step();
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed loose"}));
    // Dropping the last reference destroys the node immediately, without another frame.
    kept->release();
    EXPECT_EQ(log.back(), "destroyed kept");
}
