// Script steps acted out on a scene: which node a "tap NAME" reaches, typing, and the counts
// of the "stats" step.

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Scale9Sprite.h"
#include "platform/desktop/DirectorScriptTarget.h"
#include "platform/desktop/RuntimeStats.h"
#include "tests/harness/Harness.h"

namespace {

// Puts one layer into a running scene; the tests hang their nodes on that layer and ask
// DirectorScriptTarget about the scene. The raw pointers are set anew in SetUp for each test.
class ScriptTargetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->step(0);
    }

    // Makes a plain named node, 40 high, under the given parent. Passing width 0 gives a node
    // without any area, which the tap search has to pass over.
    engine::Node* named(const std::string& name, engine::Node* parent, int z, float width = 100) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setContentSize(engine::Size(width, 40));
        parent->addChild(node, z);
        return node;
    }

    harness::Harness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

TEST_F(ScriptTargetTest, TapReachesTheFrontMostNodeAPersonCouldTap) {
    // Two nodes share a name on purpose: the one with the higher z, 5 against 1, has to win.
    engine::Node* back = named("ok", layer, 1);
    engine::Node* front = named("ok", layer, 5);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), front);

    front->setVisible(false);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), back);

    // The inner "ok" is itself visible and sits under the highest z so far, 9, but a hidden parent
    // takes its whole subtree out of the search.
    engine::Node* hiddenParent = named("panel", layer, 9);
    named("ok", hiddenParent, 0);
    hiddenParent->setVisible(false);
    engine::Node* flat = named("ok", layer, 8, 0);  // no size on screen
    (void)flat;
    engine::Node* squashed = named("ok", layer, 7);
    // The content size is still 100 by 40 here; only the scale makes it vanish, so the search
    // cannot go by content size alone.
    squashed->setScaleY(0);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), back);

    // A menu item competes with plain nodes under the same rule: its menu has z 10, in front of
    // the rest.
    engine::MenuItem* item = engine::MenuItem::create();
    item->setName("ok");
    item->setContentSize(engine::Size(50, 50));
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(item);
    layer->addChild(menu, 10);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), item);
    // A disabled item is skipped instead of blocking the name, so the search falls through the
    // hidden, flat and squashed nodes down to z 1.
    item->setEnabled(false);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), back);

    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "nothing"), nullptr);
}

TEST_F(ScriptTargetTest, TheKthTappableNodeCountsFromTheFrontAndSkipsThoseNobodyCanTap) {
    // Order follows the whole tree, not a node's own z. Both seats in the panel belong to z 3 of
    // the layer, so they come after the seat at z 6, and z 1 and -1 only rank them against each
    // other.
    engine::Node* panel = named("panel", layer, 3);
    engine::Node* behindPanel = named("seat", panel, -1);
    engine::Node* inPanel = named("seat", panel, 1);
    engine::Node* hidden = named("seat", layer, 4);
    hidden->setVisible(false);
    engine::Node* front = named("seat", layer, 6);
    // k starts at 1 from the front. The hidden seat at z 4 uses up no number, so k=2 is already
    // the seat in the panel. A k past the last match, here 4, and k=0 both give null.
    const struct {
        int k;
        engine::Node* expected;
    } cases[] = {{1, front}, {2, inPanel}, {3, behindPanel}, {4, nullptr}, {0, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "seat", c.k), c.expected) << c.k;
}

TEST_F(ScriptTargetTest, TappingANamedItemRunsItsCallback) {
    int pressed = 0;
    // The callback holds a reference to the local counter, so the item must not be pressed after
    // this test returns.
    engine::MenuItem* item = engine::MenuItem::create([&](engine::Ref*) { ++pressed; });
    item->setName("play");
    item->setContentSize(engine::Size(120, 60));
    item->setPosition(900, 100);
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the item's 900, 100 is also its place in the scene.
    menu->setPosition(0, 0);
    menu->addChild(item);
    layer->addChild(menu);
    DirectorScriptTarget target("/tmp");
    // The result only says that a node was reached; the counter then proves that one tap runs the
    // callback exactly once.
    EXPECT_TRUE(target.tapNamed("play", 1));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(target.tapNamed("missing", 1));
}

TEST_F(ScriptTargetTest, TypingReplacesTheTextOfTheFocusedBox) {
    DirectorScriptTarget target("/tmp");
    target.typeText("ignored");  // nothing focused: nothing happens

    engine::EditBox* box =
        engine::EditBox::create(engine::Size(400, 60), engine::Scale9Sprite::create());
    // The limit is 8, so of the 10 characters typed below the box keeps the first 8, "Ravi Kum".
    box->setMaxLength(8);
    layer->addChild(box);
    // Old text is put in first so that the check can tell replacing from appending.
    box->setText("Gästé");
    // Opening the keyboard gives the box the focus; without it the typed text would be ignored, as
    // in the call above.
    box->openKeyboard();
    target.typeText("Ravi Kumar");
    EXPECT_EQ(box->getText(), "Ravi Kum");  // the box's limit applies, as for a person
    target.typeText("");
    EXPECT_EQ(box->getText(), "");
}

}  // namespace

// The counts of the "stats" step follow nodes and listeners as they come and go, so a soak
// run can tell growth from a steady state.
TEST(RuntimeStatsTest, CountsFollowNodesAndListenersAsTheyComeAndGo) {
    // There is no fixture here, so the test resets the shared director itself, at the start for a
    // known state and at the end to leave nothing behind for other tests.
    auto* director = engine::Director::getInstance();
    director->reset();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    // The leading space and the equals sign keep "nodes" from matching inside "scene_nodes". Those
    // two characters are the 2 added to the name's length to reach the number, and stol stops at
    // the first character that is no digit. An absent field fails the test and reads as -1.
    auto field = [](const std::string& line, const std::string& name) {
        const size_t at = line.find(" " + name + "=");
        EXPECT_NE(at, std::string::npos) << line;
        return at == std::string::npos ? -1L : std::stol(line.substr(at + name.size() + 2));
    };
    // nodes and listeners are later compared with this baseline instead of fixed numbers, since
    // other live objects may be counted too. scene_nodes can be exact: the bare scene counts
    // itself, giving 1.
    const std::string before = runtimeStatsLine(scene);
    EXPECT_EQ(before.rfind("stats nodes=", 0), 0u) << before;
    EXPECT_EQ(field(before, "scene_nodes"), 1);
    EXPECT_GT(field(before, "rss_kb"), 0);

    // One branch with two children adds 3 nodes, so scene_nodes goes from 1 to 4.
    engine::Node* branch = engine::Node::create();
    branch->addChild(engine::Node::create());
    branch->addChild(engine::Node::create());
    scene->addChild(branch);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The listener is tied to the branch, so taking the branch away has to bring the listener
    // count down as well.
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, branch);
    director->step(0);
    const std::string with = runtimeStatsLine(scene);
    EXPECT_EQ(field(with, "nodes"), field(before, "nodes") + 3) << with;
    EXPECT_EQ(field(with, "scene_nodes"), 4) << with;
    EXPECT_EQ(field(with, "listeners"), field(before, "listeners") + 1) << with;

    branch->removeFromParent();
    // The frame has to finish before counting, because objects made by create are let go at the
    // end of a frame.
    director->step(0);
    const std::string after = runtimeStatsLine(scene);
    EXPECT_EQ(field(after, "nodes"), field(before, "nodes")) << after;
    EXPECT_EQ(field(after, "listeners"), field(before, "listeners")) << after;
    // A null scene is accepted and counts as 0 nodes.
    EXPECT_EQ(field(runtimeStatsLine(nullptr), "scene_nodes"), 0);
    director->reset();
}
