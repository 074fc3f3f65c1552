#pragma once

#include <gtest/gtest.h>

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

    GameController* controller = nullptr;
    std::string folder;
};
