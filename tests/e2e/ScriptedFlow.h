#pragma once

// Runs of the headless game with scripts against one local game server, on one data folder.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/E2eSupport.h"

class ScriptedFlow : public ::testing::Test {
  protected:
    explicit ScriptedFlow(const std::string& serverConfig = "") : server(serverConfig) {}

    void SetUp() override {
        ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
    }

    // The run ends with its script ("quit" follows it); `seconds` bounds a script that never
    // gets there, with room for a slow sanitizer build.
    e2e::GameOptions options(const std::string& shots, std::vector<std::string> script,
                             double seconds = 25) const {
        return e2e::gameOptions(server, data, shots, e2e::then(std::move(script), {"quit"}),
                                seconds);
    }

    std::string stored(const std::string& key) const {
        return e2e::storedSetting(data.path(), key);
    }

    e2e::DevServer server;
    e2e::TempDir data;
};
