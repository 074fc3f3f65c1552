// The host's toast and video cover drawn over whatever screen is showing.

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "platform/desktop/DesktopOverlay.h"
#include "platform/desktop/DirectorScriptTarget.h"
#include "tests/harness/Harness.h"

namespace {

// Checks that the desktop overlay stays on top of whichever scene is running and that its video
// cover takes the touches meant for the game. The overlay hangs a root node under the current
// scene, so it has to be attached again after each scene change; `run` does this every frame, and
// the tests do it by hand after showScene. Toasts and the cover are found by node name under that
// root. Time reaches the overlay through its own update, apart from the director's step.
class DesktopOverlayTest : public ::testing::Test {
  protected:
    engine::Scene* showScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        auto* director = engine::Director::getInstance();
        // The first scene has to be started and later ones replace it. The step of 0 then lets the
        // change take effect without any time passing.
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        director->step(0);
        return scene;
    }
    // Frames as the runner makes them.
    void run(DesktopOverlay& overlay, float seconds) {
        // The director steps first because that may change the scene; the overlay is then attached
        // to the scene now running, and only then updated.
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            engine::Director::getInstance()->step(1.0f / 60);
            overlay.attachTo(engine::Director::getInstance()->getRunningScene());
            overlay.update(1.0f / 60);
        }
    }

    harness::Harness h;
};

TEST_F(DesktopOverlayTest, AToastFollowsTheScreensAndGoesAwayByItself) {
    DesktopOverlay overlay;
    engine::Scene* first = showScene();
    overlay.attachTo(first);
    overlay.showToast("check internet connection...!");
    ASSERT_NE(overlay.root()->getChildByName("hostToast"), nullptr);
    EXPECT_EQ(overlay.root()->getParent(), first);
    EXPECT_EQ(overlay.root()->getLocalZOrder(), DesktopOverlay::kZOrder);

    engine::Scene* second = showScene();
    overlay.attachTo(second);
    EXPECT_EQ(overlay.root()->getParent(), second);
    run(overlay, 1.0f);
    EXPECT_NE(overlay.root()->getChildByName("hostToast"), nullptr);
    // The toast is still there after about 1 s and gone after about 2.5 s, so its lifetime may
    // change within those bounds without breaking this test.
    run(overlay, 1.5f);
    EXPECT_EQ(overlay.root()->getChildByName("hostToast"), nullptr);

    overlay.showToast("one");
    overlay.showToast("two");  // the newer replaces the older
    // Counted by hand, because a lookup by name gives a single node and would hide a second toast.
    // Each comparison adds 0 or 1.
    size_t toasts = 0;
    for (engine::Node* child : overlay.root()->getChildren())
        toasts += child->getName() == "hostToast";
    EXPECT_EQ(toasts, 1u);
}

TEST_F(DesktopOverlayTest, ThePlayingVideoCoversTheGameAndTakesItsTouches) {
    engine::Scene* scene = showScene();
    int pressed = 0;
    engine::MenuItem* item = engine::MenuItem::create([&](engine::Ref*) { ++pressed; });
    item->setName("videoBtn");
    item->setContentSize(engine::Size(200, 100));
    item->setPosition(640, 360);
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the item's 640, 360 is also the point tapped below.
    menu->setPosition(0, 0);
    menu->addChild(item);
    scene->addChild(menu);
    DesktopOverlay overlay;
    overlay.attachTo(scene);
    DirectorScriptTarget person("/tmp");

    overlay.showCountdown("Video ends in 3 s");
    overlay.showCountdown("Video ends in 2 s");
    ASSERT_NE(overlay.root()->getChildByName("hostVideo"), nullptr);
    // The tap lands on the item's centre, so only the cover can keep `pressed` at 0.
    person.tapAt(640, 360);
    EXPECT_EQ(pressed, 0);

    // An empty text ends the video and removes the cover. The same tap then reaches the item,
    // which proves that the first tap was aimed correctly.
    overlay.showCountdown("");
    EXPECT_EQ(overlay.root()->getChildByName("hostVideo"), nullptr);
    person.tapAt(640, 360);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
