// Script steps acted out on a scene: which node a "tap NAME" reaches, and typing.

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Scale9Sprite.h"
#include "platform/desktop/DirectorScriptTarget.h"

namespace {

class ScriptTargetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(1280, 720);
        director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        director->step(0);
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Node* named(const std::string& name, engine::Node* parent, int z, float width = 100) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setContentSize(engine::Size(width, 40));
        parent->addChild(node, z);
        return node;
    }

    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

TEST_F(ScriptTargetTest, TapReachesTheFrontMostNodeAPersonCouldTap) {
    engine::Node* back = named("ok", layer, 1);
    engine::Node* front = named("ok", layer, 5);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), front);

    front->setVisible(false);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), back);

    engine::Node* hiddenParent = named("panel", layer, 9);
    named("ok", hiddenParent, 0);
    hiddenParent->setVisible(false);
    engine::Node* flat = named("ok", layer, 8, 0);  // no size on screen
    (void)flat;
    engine::Node* squashed = named("ok", layer, 7);
    squashed->setScaleY(0);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), back);

    engine::MenuItem* item = engine::MenuItem::create();
    item->setName("ok");
    item->setContentSize(engine::Size(50, 50));
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(item);
    layer->addChild(menu, 10);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), item);
    item->setEnabled(false);
    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "ok"), back);

    EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "nothing"), nullptr);
}

TEST_F(ScriptTargetTest, TheKthTappableNodeCountsFromTheFrontAndSkipsThoseNobodyCanTap) {
    engine::Node* panel = named("panel", layer, 3);
    engine::Node* behindPanel = named("seat", panel, -1);
    engine::Node* inPanel = named("seat", panel, 1);
    engine::Node* hidden = named("seat", layer, 4);
    hidden->setVisible(false);
    engine::Node* front = named("seat", layer, 6);
    const struct {
        int k;
        engine::Node* expected;
    } cases[] = {{1, front}, {2, inPanel}, {3, behindPanel}, {4, nullptr}, {0, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(DirectorScriptTarget::findTappable(scene, "seat", c.k), c.expected) << c.k;
}

TEST_F(ScriptTargetTest, TappingANamedItemRunsItsCallback) {
    int pressed = 0;
    engine::MenuItem* item = engine::MenuItem::create([&](engine::Ref*) { ++pressed; });
    item->setName("play");
    item->setContentSize(engine::Size(120, 60));
    item->setPosition(900, 100);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(item);
    layer->addChild(menu);
    DirectorScriptTarget target("/tmp");
    EXPECT_TRUE(target.tapNamed("play", 1));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(target.tapNamed("missing", 1));
}

TEST_F(ScriptTargetTest, TypingReplacesTheTextOfTheFocusedBox) {
    DirectorScriptTarget target("/tmp");
    target.typeText("ignored");  // nothing focused: nothing happens

    engine::EditBox* box =
        engine::EditBox::create(engine::Size(400, 60), engine::Scale9Sprite::create());
    box->setMaxLength(8);
    layer->addChild(box);
    box->setText("Gästé");
    box->openKeyboard();
    target.typeText("Ravi Kumar");
    EXPECT_EQ(box->getText(), "Ravi Kum");  // the box's limit applies, as for a person
    target.typeText("");
    EXPECT_EQ(box->getText(), "");
}

}  // namespace
