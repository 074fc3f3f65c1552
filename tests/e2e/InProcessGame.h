#pragma once

// The headless game in process against the local game server: a fresh store, a recording
// host, the screens installed and the network started, pumped with a little real time.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/E2eSupport.h"
#include "tests/harness/Harness.h"
#include "tests/unit/app/RecordingExtras.h"

class InProcessGame : public ::testing::Test {
  protected:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    // `serverSpeed` divides the server's timers; `frameSleep` is the real time each frame
    // leaves the network.
    explicit InProcessGame(double serverSpeed = 1,
                           std::chrono::milliseconds frameSleep = std::chrono::milliseconds(4));

    void TearDown() override;

    // Points the game at the server with `extraSettings` on top, answers `deviceId` from the
    // host, installs the screens, starts the network and loads the sprite sheets.
    void startGame(const std::string& deviceId, const Settings& extraSettings = {});

    // Signs a guest up and keeps its user id as the controller would.
    void signInGuest(const std::string& name);

    // Frames with a little real time for the network, until `done` or the bound; `each` runs
    // every frame.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 40,
                   const std::function<void()>& each = nullptr);

    e2e::DevServer server;
    e2e::TempDir data;
    harness::Harness harness;
    RecordingExtras* host = nullptr;  // owned by the controller's extras

  private:
    std::chrono::milliseconds _frameSleep;
};
