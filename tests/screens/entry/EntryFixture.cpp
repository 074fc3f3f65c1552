/*
 * Brings the game to a known starting state before each entry-screen test and supplies the helpers
 * those tests share. SetUp builds on the base fixture, points the country lookup at the loopback
 * server and resets the controller's scene numbers and country. The helpers then read stored
 * settings, run frames until a condition holds, look for text that has no room, and feed sign-up
 * replies to the fake socket.
 */
#include "tests/screens/entry/EntryFixture.h"

#include <chrono>
#include <filesystem>

#include "app/BuildSettings.h"
#include "engine/base/Scene.h"
#include "engine/render/Label.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"
#include "net/SEngineIO.h"

void EntryScreenTest::SetUp() {
    // A fatal failure in the base set-up returns here, before gc() is used.
    ASSERT_NO_FATAL_FAILURE(GameScreenTest::SetUp());
    country.answerEverything(200, "success;IN;IND;India");
    BuildSettings::set("ipCountryAddress", "http://127.0.0.1:" + std::to_string(country.port()));
    engine::setDeviceLanguageOverride("en_GB");
    std::filesystem::remove(engine::FileUtils::getInstance().getWritablePath() +
                            "guest_profile.png");

    GameController* controller = gc();
    controller->currentScene = 0;
    controller->previousScene = 0;
    controller->countryCode.clear();
    FacebookPlugin::install(nullptr);
}

void EntryScreenTest::TearDown() {
    FacebookPlugin::install(nullptr);
    engine::setDeviceLanguageOverride("");
    GameScreenTest::TearDown();
}

std::string EntryScreenTest::stored(const char* key) const {
    // The fallback text tells a key that was never stored from one stored as an empty string.
    return engine::UserDefault::getInstance().getStringForKey(key, "<missing>");
}

bool EntryScreenTest::advanceUntil(const std::function<bool()>& done, double seconds) {
    // The limit counts game time in steps of kStep; the sleep adds real time for the worker thread
    // and is not counted.
    for (double t = 0; t < seconds; t += harness::Harness::kStep) {
        if (done()) return true;
        harness.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Catches a condition that came true during the very last step.
    return done();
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
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(socket(), nullptr) << "nothing connected to the game server";
    socket()->injectEvent("res", SEngineIO::getInstance()->encryptClientString(plainJson));
}
