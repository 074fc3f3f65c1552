#include "tests/screens/widgets/WidgetGallery.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(h.logLines().empty()) << "a picture or font is missing: " << h.logLines().front();
    auto* page = dynamic_cast<engine::WebView*>(h.find("webView"));
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->getText().find("Chips have no cash value."), std::string::npos);

    // The chat box shows typing in progress, in capitals.
    auto* chat = dynamic_cast<engine::EditBox*>(h.find("chatBox"));
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(h.tap(chat));
    h.typeText("nice hand");
    EXPECT_EQ(chat->getText(), "NICE HAND");
    h.advance(0.2);
    EXPECT_NE(h.capture("widget-gallery.png"), "");
}

}  // namespace
