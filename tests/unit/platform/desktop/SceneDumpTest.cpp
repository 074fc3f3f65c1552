// "dump NAME": the visible nodes of a scene in drawing order, as tools read them.

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "platform/desktop/SceneDump.h"
#include "tests/harness/Harness.h"

namespace {

// The scene is handed to the director and stepped once with zero time before a body runs, so the
// dump is taken from a running scene. TearDown drops the one texture key the test adds, because
// the texture cache is reached through getInstance and would carry the entry into later tests; a
// test that adds another key has to remove it as well.
class SceneDumpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->step(0);
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->removeTextureForKey("table.png");
    }

    // The image is a local that is gone on return, so callers keep only the texture. The key
    // matters beyond the cache: the dump prints it as the pic of a plain sprite.
    engine::Texture2D* picture(const std::string& key) {
        engine::Image image;
        image.initWithColor(40, 20, engine::Color4B(9, 9, 9, 255));
        return engine::TextureCache::getInstance()->addImage(&image, key);
    }

    harness::Harness h;
    engine::Scene* scene = nullptr;
};

TEST_F(SceneDumpTest, OneLinePerVisibleNodeInDrawingOrder) {
    scene->setName("root");
    scene->setContentSize(engine::Size(1280, 720));
    engine::Sprite* table = engine::Sprite::createWithTexture(picture("table.png"));
    table->setPosition(640, 360);
    scene->addChild(table, 1);

    // A frame of a sheet is known by its frame name, not by its sheet's picture.
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(table->getTexture(), engine::Rect(0, 0, 10, 10));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "chip.png");
    engine::Sprite* chip = engine::Sprite::createWithSpriteFrame(frame);
    chip->setName("chip");
    chip->setPosition(100.4f, 50.6f);
    chip->setOpacity(128);
    scene->addChild(chip, -1);

    engine::Label* label = engine::Label::create();
    // The quotes and the line break must come out escaped, otherwise this single node would spread
    // over two lines of the dump.
    label->setString("say \"hi\"\nthere");
    label->setPosition(10, 20);
    table->addChild(label);

    engine::MenuItem* button = engine::MenuItem::create();
    button->setName("pack");
    button->setContentSize(engine::Size(80, 40));
    // A disabled item is still visible, so it keeps its line and only gains enabled=0.
    button->setEnabled(false);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(button);
    button->setPosition(300, 100);
    scene->addChild(menu, 2);

    engine::Sprite* hidden = engine::Sprite::createWithTexture(table->getTexture());
    hidden->setName("hidden");
    hidden->setVisible(false);
    scene->addChild(hidden, 3);
    // Scale 0 leaves nothing to see, so neither the popup nor the sprite inside it may get a line,
    // just like the hidden sprite above.
    engine::Node* popup = engine::Node::create();  // before its entrance
    popup->setScale(0);
    popup->addChild(engine::Sprite::createWithTexture(table->getTexture()));
    scene->addChild(popup, 4);

    const std::string dump = dumpScene(scene);
    std::vector<std::string> lines;
    // Only text that ends in a newline is collected, so the last node's line needs its newline
    // too.
    for (size_t at = 0, end; (end = dump.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(dump.substr(at, end - at));
    // The six are chip, root, table, label, menu and button. An assertion is used because the
    // checks below index into the list.
    ASSERT_EQ(lines.size(), 6u) << dump;
    EXPECT_EQ(lines[0], "name=chip pic=chip.png x=100 y=51 opacity=128");
    EXPECT_EQ(lines[1], "name=root pic=- x=640 y=360 opacity=255");
    EXPECT_EQ(lines[2], "name=- pic=table.png x=640 y=360 opacity=255");
    // The first 40 characters reach exactly to "x=", so the label's coordinates are left
    // unchecked.
    EXPECT_EQ(lines[3].substr(0, 40), "name=- pic=- text=\"say \\\"hi\\\"\\nthere\" x=");
    EXPECT_EQ(lines[5], "name=pack pic=- x=300 y=100 opacity=255 enabled=0");
    EXPECT_EQ(lines[4].find("name=- pic=- x="), 0u) << "the menu itself";
}

}  // namespace
