#pragma once

// Seat panels on the headless harness: a plain scene with the sheets loaded, a private
// settings store, the room's turn time, and helpers to find what a panel puts on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/services/Audio.h"
#include "table/Player.h"
#include "tests/harness/Harness.h"

class SeatTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A panel on the table layer; fails the test when it is not built.
    Player* seat(int seatIndex, int localSeatIndex, const std::string& name = "Asha",
                 int chips = 2500, const std::string& userType = "N");
    // The five seats of a table seen from `localSeatIndex`, by seat index.
    std::vector<Player*> fullTable(int localSeatIndex);
    // A node's content box in world (design) coordinates.
    static engine::Rect worldBox(const engine::Node* node);
    // Children of the panel other than its plate and chat bubble: cards and coins in flight.
    static std::vector<engine::Node*> flying(const Player* player);
    // Sounds played since the test began, by file name.
    std::vector<std::string> soundsPlayed() const;
    void setStrengthMeter(bool on);

    harness::Harness harness;
    engine::Layer* table = nullptr;
    engine::RecordingAudioBackend* audio = nullptr;
};
