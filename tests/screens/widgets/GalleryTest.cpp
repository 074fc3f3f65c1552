/*
 * Checks the widget gallery in two ways on the headless harness. One test looks for the named
 * widgets, reads the page text, types into the chat box and saves the screenshot. The other sends
 * a long random stream of input while widgets leave and rejoin the scene, then checks where the
 * lists came to rest. Both find widgets by the names that createWidgetGallery sets, so renaming
 * one there breaks the lookup here.
 */
#include "tests/screens/widgets/WidgetGallery.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "engine/base/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "tests/harness/Harness.h"

namespace {

TEST(WidgetGallery, ShowsEveryWidgetAndWritesItsScreenshot) {
    harness::Harness h;
    h.run(createWidgetGallery());
    for (const char* name : {"pressedButton", "disabledButton", "policyLink", "toggle", "list",
                             "avatarStrip", "nameBox", "chatBox", "checkOn", "checkOff", "slider",
                             "ring", "meter", "levelBar", "bubble", "webView"}) {
        EXPECT_TRUE(harness::Harness::isShown(h.find(name))) << name;
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(h.logLines().empty()) << "a picture or font is missing: " << h.logLines().front();
    auto* page = dynamic_cast<engine::WebView*>(h.find("webView"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->getText().find("Chips have no cash value."), std::string::npos);

    // The chat box shows typing in progress, in capitals.
    auto* chat = dynamic_cast<engine::EditBox*>(h.find("chatBox"));
    ASSERT_NE(chat, nullptr);
    // The tap gives the box the keyboard; typeText has no target of its own.
    ASSERT_TRUE(h.tap(chat));
    h.typeText("nice hand");
    EXPECT_EQ(chat->getText(), "NICE HAND");
    h.advance(0.2);
    EXPECT_NE(h.capture("widget-gallery.png"), "");
}

// Thousands of random touches, drags, wheel turns, keys and typing, with widgets removed and
// put back on the way: nothing may crash (the sanitizer build watches memory), the lists stay
// inside their ranges and no removed box keeps the keyboard.
TEST(WidgetGallery, RandomInputNeverBreaksTheWidgets) {
    harness::Harness h;
    h.run(createWidgetGallery());
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    // The fixed seed repeats the same run in the same build, so the step number in a failure
    // message can be used to get back to it.
    std::mt19937 rng(20261223);
    // x runs from -60 to 1339 and y from -60 to 779, so some touches fall below zero, outside the
    // scene.
    auto point = [&] { return engine::Vec2(float(rng() % 1400) - 60, float(rng() % 840) - 60); };
    // Besides plain letters there are UTF-8 characters of two, three and four bytes, and a lone
    // 0xFF, which is not valid in UTF-8.
    const char* pieces[] = {"a", "Zo\xC3\xAB ", "\xE0\xA4\xB9", ". ", "\xF0\x9F\x82\xA1", "\xFF"};
    // Each RefPtr keeps its widget alive while it has no parent.
    std::vector<engine::RefPtr<engine::Node>> removed;
    for (int i = 0; i < 3000; ++i) {
        switch (rng() % 10) {
            case 0:
            case 1:
                h.tapAt(point());
                break;
            case 2:
                h.drag(point(), point(), 1 + int(rng() % 4));
                break;
            case 3:
                input->touchBegan(1, point());
                input->touchMoved(1, point());
                if (rng() % 2)
                    input->touchCancelled(1, point());
                else
                    input->touchEnded(1, point());
                break;
            case 4:
                // The cast to int comes before the subtraction, because rng() is unsigned and 2 -
                // 3 would wrap. The result is -3 to 3.
                h.scroll(point(), float(int(rng() % 7) - 3));
                break;
            case 5:
                h.typeText(pieces[rng() % 6]);
                break;
            case 6:
                rng() % 2 ? h.pressBackspace() : h.pressReturn();
                break;
            case 7:
                h.pressBack();
                break;
            case 8: {
                // Take a named widget out of the scene, or put one back.
                const char* names[] = {"list",   "avatarStrip", "nameBox", "chatBox",
                                       "slider", "checkOn",     "menu",    "webView"};
                // Null when the chosen widget is already out; then the most recently removed one
                // goes back instead.
                engine::Node* node = h.find(names[rng() % 8]);
                if (node && node->getParent()) {
                    removed.emplace_back(node);
                    node->removeFromParent();
                } else if (!removed.empty()) {
                    // The first child of the scene is the gallery's layer, the parent all eight
                    // widgets had. The widget is added before pop_back, so it has an owner
                    // throughout.
                    h.scene()->getChildren().front()->addChild(removed.back().get());
                    removed.pop_back();
                }
                break;
            }
            default:
                h.step();
                break;
        }
        // A widget that has left the scene is no longer running, so this catches a removed box
        // that still holds the keyboard.
        if (engine::EditBox* editing = engine::EditBox::getEditing()) {
            ASSERT_TRUE(editing->isRunning()) << "step " << i;
        }
    }
    // Both lists may bounce past their ends; the pause lets them come to rest before their
    // positions are checked.
    h.advance(3);
    for (const char* name : {"list", "avatarStrip"}) {
        auto* view = dynamic_cast<engine::ScrollView*>(h.find(name));
        // The random run may have ended with this list taken out.
        if (!view) continue;
        const engine::Vec2 at = view->getInnerContainerPosition();
        const engine::Size& window = view->getContentSize();
        const engine::Size& inner = view->getInnerContainerSize();
        EXPECT_LE(at.x, 0) << name;
        EXPECT_LE(at.y, 0) << name;
        // The lowest allowed position is window minus content. The vertical list gives 220 - 560 =
        // -340 for y and 330 - 330 = 0 for x; the strip gives 520 - 780 = -260 for x.
        EXPECT_GE(at.x, window.width - inner.width) << name;
        EXPECT_GE(at.y, window.height - inner.height) << name;
    }
}

}  // namespace
