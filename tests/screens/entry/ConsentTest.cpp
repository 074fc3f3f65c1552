/*
 * Drives the consent screen through taps, the back key and a locally served terms page, and checks
 * its widgets, the stored settings and the controller's current screen. Accepting takes two
 * independent things: both boxes ticked, which enables the button, and the terms page shown, which
 * gives the button its size. Each test starts with open(), after any settings the screen reads
 * while it is being built.
 */
#include "screens/entry/EURules.h"

#include "app/BuildSettings.h"
#include "engine/base/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/OpenUrl.h"
#include "engine/ui/WebView.h"
#include "tests/screens/entry/EntryFixture.h"

namespace {

class ConsentTest : public EntryScreenTest {
  protected:
    // Returns nullptr when the layer on show is not an EURules, so a test that uses the pointer
    // closely checks it first.
    EURules* open() {
        gc()->createScene(GameController::kConsent, 0);
        harness.step();
        return screen<EURules>();
    }
};

TEST_F(ConsentTest, BoxesTickByOpacityAndOnlyBothEnableAccept) {
    // A stored consent of 1 comes first, so the "0" read after opening can only have been written
    // by the screen.
    gc()->setIntegerForKey("isConsent", 1);
    EURules* rules = open();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(stored("isConsent"), "0") << "the screen starts by clearing the consent";
    EXPECT_EQ(invisibleTexts(rules), std::vector<std::string>{});

    // The tick is held in the box's opacity alone: one tap gives kTicked, a second gives kUnticked
    // again.
    ASSERT_TRUE(harness.tap(rules->ageBox));
    EXPECT_EQ(rules->ageBox->getOpacity(), EURules::kTicked);
    ASSERT_TRUE(harness.tap(rules->ageBox));
    EXPECT_EQ(rules->ageBox->getOpacity(), EURules::kUnticked);
    EXPECT_FALSE(rules->acceptButton->isEnabled());

    ASSERT_TRUE(harness.tap(rules->ageBox));
    ASSERT_TRUE(harness.tap(rules->termsBox));
    EXPECT_TRUE(rules->acceptButton->isEnabled());
    EXPECT_EQ(rules->acceptButton->getOpacity(), 255);
    // Before the page is shown the button has no size: a tap where it sits does nothing.
    EXPECT_EQ(rules->acceptButton->getScale(), 0);
    harness.tapAt(rules->acceptButton->convertToWorldSpaceAR(engine::Vec2::ZERO));
    EXPECT_EQ(gc()->currentScene, GameController::kConsent);

    // Taking back one of the two ticks is enough to disable the button, and its opacity drops from
    // 255 to 150.
    ASSERT_TRUE(harness.tap(rules->termsBox));
    EXPECT_FALSE(rules->acceptButton->isEnabled());
    EXPECT_EQ(rules->acceptButton->getOpacity(), 150);
}

TEST_F(ConsentTest, TermsPageFromTheGameServerRevealsAcceptWhichRecordsTheConsent) {
    // The country stand-in answers any path, so it serves the terms page too.
    BuildSettings::set("gameServerPort", std::to_string(country.port()));
    // Host and port must both be set before open(), since the web view's address is checked as
    // soon as the screen exists.
    BuildSettings::set("gameServerHost", "127.0.0.1");
    country.answerEverything(200, "<html><body><h1>Terms</h1><p>Read me.</p></body></html>");
    EURules* rules = open();
    EXPECT_EQ(rules->webView->getUrl(), "http://127.0.0.1:" + std::to_string(country.port()) +
                                            "/terms_and_condition/gdpr_terms_and_condition.html");
    // The scale goes from 0 to 1 once the page has been shown; until then the tap on "acceptBtn"
    // below could not land.
    ASSERT_TRUE(advanceUntil([&] { return rules->acceptButton->getScale() == 1; }));
    harness.tap(rules->ageBox);
    harness.tap(rules->termsBox);
    harness.capture("entry/consent.png");
    ASSERT_TRUE(harness.tap("acceptBtn"));
    EXPECT_EQ(stored("isConsent"), "1");
    EXPECT_EQ(stored("isAcceptTC"), "isAcceptTCtrue");
    EXPECT_EQ(gc()->currentScene, GameController::kLoginMode);
}

TEST_F(ConsentTest, NotNowAndBackEndTheGameAndThePolicyOpensInTheBrowser) {
    std::string opened;
    // The opener captures a local string by reference, so it is removed at the end of the test,
    // before that string goes out of scope.
    engine::setUrlOpener([&](const std::string& url) {
        opened = url;
        return true;
    });
    open();
    ASSERT_TRUE(harness.tap("privacyPolicy"));
    EXPECT_EQ(opened,
              BuildSettings::privacyPolicyAddress() + "/App_PrivacyPolicy/privacypolicy_new.html");
    // Shows that opening the policy leaves the game running, so the ending seen next comes from
    // "notNowBtn".
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    ASSERT_TRUE(harness.tap("notNowBtn"));
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    engine::setUrlOpener(nullptr);
}

TEST_F(ConsentTest, BackKeyEndsTheGame) {
    open();
    harness.pressBack();
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

}  // namespace
