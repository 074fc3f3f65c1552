#include "tests/screens/entry/EntryFixture.h"

#include <chrono>
#include <filesystem>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "engine/base/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "net/SEngineIO.h"

void EntryScreenTest::SetUp() {
    BuildSettings::reset();
    country.answerEverything(200, "success;IN;IND;India");
    // Nothing listens there: a guest's photo upload after a sign-up fails at once.
    BuildSettings::set("gameServerPort", "1");
    BuildSettings::set("ipCountryAddress", "http://127.0.0.1:" + std::to_string(country.port()));
    engine::setDeviceLanguageOverride("en_GB");
    const std::string storePath = harness::Harness::outputDir() + "/entry-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                  ".sqlite";
    std::filesystem::remove(storePath);
    engine::UserDefault::getInstance().setStorePath(storePath);
    std::filesystem::remove(engine::FileUtils::getInstance().getWritablePath() +
                            "guest_profile.png");

    GameController* controller = gc();
    delete controller->extras;
    host = new RecordingExtras();
    host->text = "DEVICE1234";
    controller->extras = Extras::createWith(host);
    Game::installScreens();
    controller->startNetwork();
    controller->currentScene = 0;
    controller->previousScene = 0;
    controller->showConnectionError = false;
    controller->countryCode.clear();
    FacebookPlugin::install(nullptr);
    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));
}

void EntryScreenTest::TearDown() {
    SEngineIO::destroyInstance();
    FacebookPlugin::install(nullptr);
    engine::setDeviceLanguageOverride("");
    engine::UserDefault::getInstance().close();
}

std::string EntryScreenTest::stored(const char* key) const {
    return engine::UserDefault::getInstance().getStringForKey(key, "<missing>");
}

bool EntryScreenTest::advanceUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += harness::Harness::kStep) {
        if (done()) return true;
        harness.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

bool EntryScreenTest::hostCalled(const std::string& call) const {
    for (const auto& c : host->calls) {
        if (c == call) return true;
    }
    return false;
}

std::vector<std::string> EntryScreenTest::invisibleTexts(const engine::Node* root) {
    std::vector<std::string> texts;
    if (auto* label = dynamic_cast<const engine::Label*>(root)) {
        if (!label->getString().empty() && label->getLines().empty()) {
            texts.push_back(label->getString());
        }
    }
    for (const engine::Node* child : root->getChildren()) {
        for (auto& text : invisibleTexts(child))
            texts.push_back(text);
    }
    return texts;
}

void EntryScreenTest::answerSignup(const std::string& plainJson) {
    ASSERT_NE(socket(), nullptr) << "nothing connected to the game server";
    socket()->injectEvent("res", SEngineIO::getInstance()->encryptClientString(plainJson));
}
