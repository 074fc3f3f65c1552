// The host bridge facade: defaults without a platform, forwarding with one.

#include <gtest/gtest.h>

#include "RecordingExtras.h"
#include "app/Extras.h"

namespace {

TEST(ExtrasTest, WithoutAPlatformEveryOperationGivesItsDefault) {
    // The factory is global, so an earlier registration must be cleared for create() to build a
    // facade without a host.
    setExtrasFactory(nullptr);
    Extras* extras = Extras::create();
    ASSERT_EQ(extras->impl(), nullptr);
    EXPECT_EQ(extras->getUniqueID(), "VOLTEM8603519274");
    EXPECT_EQ(extras->getVersion(), "1.0.0");
    EXPECT_EQ(extras->getGmt(), "1.0.0");
    EXPECT_EQ(extras->getCountry(), "null");
    EXPECT_FALSE(extras->checkPermission("Camera"));
    EXPECT_FALSE(extras->isEU());
    EXPECT_FALSE(extras->isInternetConnected());
    extras->showAds(3);  // and the rest do nothing, safely
    extras->displayToastMessage("x");
    delete extras;
}

TEST(ExtrasTest, APlatformAnsweringNoTextStillGivesTheDefaults) {
    // The host's text starts out empty, and the facade takes an empty answer as no answer.
    auto* host = new RecordingExtras;
    Extras* extras = Extras::createWith(host);
    EXPECT_EQ(extras->getUniqueID(), "VOLTEM8603519274");
    EXPECT_EQ(extras->getVersion(), "1.0.0");
    EXPECT_EQ(extras->getGmt(), "1.0.0");
    EXPECT_EQ(extras->getCountry(), "null");

    host->text = "null";  // a host without a device id says so in words; that is passed on
    host->answer = true;
    EXPECT_EQ(extras->getUniqueID(), "null");
    EXPECT_TRUE(extras->checkPermission("Storage"));
    EXPECT_TRUE(extras->isEU());
    // The newest recorded call proves that the question went to the host.
    EXPECT_EQ(host->calls.back(), "isEU()");
    delete extras;
}

// create() makes the host itself, so the factory leaves a pointer here for the test to inspect it.
RecordingExtras* lastMade = nullptr;
ExtrasImpl* makeRecording(Extras*) {
    return lastMade = new RecordingExtras;
}

TEST(ExtrasTest, TheRegisteredPlatformIsWhatCreateUsesAndForwardsTo) {
    setExtrasFactory(&makeRecording);
    Extras* extras = Extras::create();
    // Unregistered right after use and before the ASSERT, which could leave the test early, so
    // later tests do not get this factory.
    setExtrasFactory(nullptr);
    ASSERT_EQ(extras->impl(), lastMade);

    extras->loadAds(3);
    extras->updateLeaderboardThis("weekly", -7);
    extras->showShareContent("shared/shot.png", 0);
    extras->requestPermission("Camera");
    extras->kochavaTracting("Lobby");
    // Comparing the whole list checks the order, the arguments and that no additional call was
    // made, even by create(). The -7 and the 0 must arrive unchanged.
    EXPECT_EQ(lastMade->calls,
              (std::vector<std::string>{"loadAds(3)", "updateLeaderboardThis(weekly,-7)",
                                        "showShareContent(shared/shot.png,0)",
                                        "requestPermission(Camera)", "kochavaTracting(Lobby)"}));
    delete extras;
}

}  // namespace
