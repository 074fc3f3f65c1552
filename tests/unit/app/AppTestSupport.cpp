/*
 * Gives each test a fresh temporary folder, points the file and settings services at it, and
 * resets the controller, which is one shared object for the whole process. TearDown closes the
 * store and then deletes the folder. The other helpers read back what a test stored, played or
 * queued.
 */
#include "AppTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/services/FileUtils.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/UserDefault.h"

void AppTest::SetUp() {
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/zarnovi-app-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::UserDefault::getInstance().setStorePath(folder + "/UserDefault.sqlite");
    engine::Audio::getInstance().setBackend(std::make_unique<engine::RecordingAudioBackend>());

    controller = GameController::getInstance();
    GameController& c = *controller;
    c.playMode.clear();
    c.giftNames = {"rose"};
    c.giftPrices = {10};
    c.tableBuyIns = {1};
    c.privateBuyIns = {1};
    c.dailyBonusChips = {1};
    c.userKey.clear();
    c.isDeleteOn = 0;
    c.rewardVideoBonusChips = 0;
    c.rewardVideoTimeInMinutes = 0;
    c.currentScene = 0;
    c.previousScene = 0;
    c.isSFXEnabled = c.isBGMEnabled = c.isVibrateEnabled = c.isAnalyticEnabled = false;
    c.pushUserId.clear();
}

void AppTest::TearDown() {
    engine::UserDefault::getInstance().close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string AppTest::storedText(const char* key) {
    // The marker tells a missing key from one stored as empty text.
    return engine::UserDefault::getInstance().getStringForKey(key, "<absent>");
}

bool AppTest::isStored(const char* key) {
    return engine::UserDefault::getInstance().hasKey(key);
}

engine::RecordingAudioBackend& AppTest::audio() {
    // The cast holds only while the backend that SetUp installed is in place.
    return static_cast<engine::RecordingAudioBackend&>(engine::Audio::getInstance().backend());
}

bool AppTest::runFramesUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 1000; ++frame) {
        // Drained before the check, so work already queued counts in the first round. 1000 rounds
        // of 5 ms give the five seconds.
        engine::MainThreadQueue::instance().drain();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
