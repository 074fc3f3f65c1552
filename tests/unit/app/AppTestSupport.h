#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameController.h"
#include "engine/services/Audio.h"

// Each test gets an empty settings store and writable folder of its own, silent recording
// audio, and a controller with its shared state cleared.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string storedText(const char* key);
    bool isStored(const char* key);
    engine::RecordingAudioBackend& audio();
    // Drains the main-thread queue, with a little real time between, until `done` holds;
    // false when it never does within about five seconds.
    static bool runFramesUntil(const std::function<bool()>& done);

    GameController* controller = nullptr;
    std::string folder;
};
