/*
 * Sends simulated touches, keys, text and wheel input through the harness and checks which
 * listeners hear them and in what order. Touch tests build overlapping squares whose listeners
 * write down what they hear, so the expected path of a touch is a short list of words. A touch
 * goes to the front-most node first, and moves and the end reach only listeners that claimed its
 * beginning.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// A 100 x 100 square at `at` that records what its touch listener hears.
struct Pad {
    // The node belongs to its parent in the scene, so this pointer dangles once the node is
    // destroyed.
    Node* node;
    EventListenerTouchOneByOne* listener;
    std::vector<std::string> heard;
};

struct EventTest : ::testing::Test {
    harness::Harness h;
    Scene* scene = nullptr;
    // Held through unique_ptr so that a Pad keeps its address when the vector grows. The listener
    // lambdas and the references returned by pad() depend on that.
    std::vector<std::unique_ptr<Pad>> pads;

    void SetUp() override {
        scene = Scene::create();
        h.run(scene);
    }
    // Builds one square under parent. With swallow set, a claimed touch goes no further back. With
    // claim false the square notes "began" but turns the touch down, so it hears no more of it.
    Pad& pad(const std::string& name, Node* parent, int z, bool swallow, bool claim = true) {
        auto p = std::make_unique<Pad>();
        Pad* raw = p.get();
        raw->node = Node::create();
        raw->node->setContentSize(Size(100, 100));
        raw->node->setName(name);
        parent->addChild(raw->node, z);
        raw->listener = EventListenerTouchOneByOne::create();
        raw->listener->setSwallowTouches(swallow);
        raw->listener->onTouchBegan = [raw, claim](Touch* t, Event*) {
            Rect box(Vec2::ZERO, raw->node->getContentSize());
            // The test is made in the node's own space, so position and scale, including those of
            // its parents, are accounted for.
            if (!box.containsPoint(raw->node->convertTouchToNodeSpace(t))) return false;
            raw->heard.push_back("began");
            return claim;
        };
        raw->listener->onTouchMoved = [raw](Touch*, Event*) { raw->heard.push_back("moved"); };
        raw->listener->onTouchEnded = [raw](Touch*, Event*) { raw->heard.push_back("ended"); };
        // Binding the listener to the node gives it the node's drawing order and visibility, which
        // the tests below rely on.
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(raw->listener,
                                                                            raw->node);
        pads.push_back(std::move(p));
        return *raw;
    }
};

using Heard = std::vector<std::string>;

}  // namespace

TEST_F(EventTest, FrontMostSwallowingListenerTakesTheTouch) {
    Pad& back = pad("back", scene, 0, true);
    Pad& front = pad("front", scene, 1, true);
    // The last argument is the number of moves, which gives "moved" twice. Both points lie inside
    // both squares, so only the swallowing keeps the touch from the back one.
    EXPECT_TRUE(h.drag(Vec2(50, 50), Vec2(60, 60), 2));
    EXPECT_EQ(front.heard, (Heard{"began", "moved", "moved", "ended"}));
    EXPECT_TRUE(back.heard.empty());
}

// The front square claims the touch but lets it through, so both squares follow it from beginning
// to end.
TEST_F(EventTest, NonSwallowingListenersShareTheTouch) {
    Pad& back = pad("back", scene, 0, true);
    Pad& front = pad("front", scene, 1, false);
    EXPECT_TRUE(h.tapAt(Vec2(50, 50)));
    EXPECT_EQ(front.heard, (Heard{"began", "ended"}));
    EXPECT_EQ(back.heard, (Heard{"began", "ended"}));
}

// A negative z puts a child behind its own parent. The order of asking is therefore child2,
// parent, child, and the first one swallows the touch.
TEST_F(EventTest, ChildDrawnAboveItsParentIsAskedFirst) {
    Pad& parent = pad("parent", scene, 5, true);
    Pad& child = pad("child", parent.node, -1, true);   // behind the parent
    Pad& child2 = pad("child2", parent.node, 1, true);  // in front
    h.tapAt(Vec2(50, 50));
    EXPECT_EQ(child2.heard.size(), 2u);
    EXPECT_TRUE(parent.heard.empty());
    EXPECT_TRUE(child.heard.empty());
}

TEST_F(EventTest, HiddenAndDetachedNodesHearNothing) {
    Pad& hiddenParent = pad("hp", scene, 2, true);
    Pad& under = pad("under", hiddenParent.node, 0, true);
    Pad& visible = pad("visible", scene, 0, true);
    // Only the parent is hidden. The child's own flag is unchanged, but it must go silent as well.
    hiddenParent.node->setVisible(false);
    h.tapAt(Vec2(50, 50));
    EXPECT_TRUE(hiddenParent.heard.empty());
    EXPECT_TRUE(under.heard.empty());
    EXPECT_EQ(visible.heard.size(), 2u);

    // Keeps the node alive after its removal, because the test still uses it. The release at the
    // end balances this.
    visible.node->retain();
    visible.node->removeFromParentAndCleanup(false);
    // With the last visible square detached, no listener claims the touch, and the tap reports
    // false.
    EXPECT_FALSE(h.tapAt(Vec2(50, 50)));
    EXPECT_EQ(visible.heard.size(), 2u);
    visible.node->release();
}

TEST_F(EventTest, ListenerThatDestroysItsNodeMidTouchIsSafe) {
    Pad& front = pad("front", scene, 1, false);
    Pad& back = pad("back", scene, 0, false);
    // Replaces the callback that pad() installed, so this front square records nothing. After the
    // tap its node and listener are gone and must not be used.
    front.listener->onTouchBegan = [&](Touch*, Event*) {
        front.node->removeFromParent();  // destroys the node and its listener
        return true;
    };
    EXPECT_TRUE(h.tapAt(Vec2(50, 50)));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The front square doesn't swallow, so delivery has to go on to the back one although the
    // front listener vanished in the middle of it.
    EXPECT_EQ(back.heard, (Heard{"began", "ended"}));
}

// Node b is in front and hears the key first. Stopping the release there keeps it from a, which
// has no handler for the press.
TEST_F(EventTest, KeyboardListenersHearTheBackKeyAndStopPropagation) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 0);
    scene->addChild(b, 1);
    std::vector<std::string> heard;
    auto* la = EventListenerKeyboard::create();
    la->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK) heard.push_back("a back");
    };
    auto* lb = EventListenerKeyboard::create();
    lb->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { heard.push_back("b pressed"); };
    lb->onKeyReleased = [&](EventKeyboard::KeyCode, Event* e) {
        heard.push_back("b released");
        e->stopPropagation();
    };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(la, a);
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(lb, b);
    h.pressBack();
    EXPECT_EQ(heard, (Heard{"b pressed", "b released"}));
    // With the front listener gone, nothing stops the release and a hears it.
    scene->getEventDispatcher()->removeEventListener(lb);
    heard.clear();
    h.pressBack();
    EXPECT_EQ(heard, (Heard{"a back"}));
}

TEST_F(EventTest, TextInputAndWheelReachTheirListeners) {
    std::string typed;
    int erased = 0, returned = 0;
    float wheel = 0;
    auto* text = EventListenerTextInput::create();
    text->onTextInput = [&](EventTextInput* e) {
        // Text is appended, so the result is the same whether it arrives in one event or in
        // several.
        if (e->getKind() == EventTextInput::Kind::TEXT) typed += e->getText();
        if (e->getKind() == EventTextInput::Kind::BACKSPACE) ++erased;
        if (e->getKind() == EventTextInput::Kind::RETURN) ++returned;
    };
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseScroll = [&](EventMouse* e) { wheel += e->getScrollY(); };
    scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(text, scene);
    // A fixed priority ties this listener to no node, unlike the text listener, which follows the
    // scene.
    scene->getEventDispatcher()->addEventListenerWithFixedPriority(mouse, 1);
    h.typeText("Ra₹");
    h.pressBackspace();
    h.pressReturn();
    h.scroll(Vec2(10, 10), -2);
    EXPECT_EQ(typed, "Ra₹");
    EXPECT_EQ(erased, 1);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(wheel, -2);
}

TEST_F(EventTest, TapByNamePathFindsTheNestedNode) {
    // The outer square doesn't claim the touch, so it can't take it from the button inside.
    Pad& outer = pad("panel", scene, 0, true, false);
    outer.node->setPosition(200, 200);
    Pad& button = pad("ok", outer.node, 0, true);
    // With a moved parent and a scaled button, the harness has to work out the button's real place
    // on the screen to hit it.
    button.node->setScale(0.5f);
    EXPECT_TRUE(h.tap("panel/ok"));
    EXPECT_EQ(button.heard, (Heard{"began", "ended"}));
    // A path that leads to no node gives false and logs the path, so a misspelt name can be
    // traced.
    EXPECT_FALSE(h.tap("panel/missing"));
    EXPECT_TRUE(h.logContains("panel/missing"));
}
