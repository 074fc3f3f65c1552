#pragma once

// The table scene on the headless harness: a signed-in guest on the recording socket fake,
// the controller's play mode set, room answers and round events injected as the server would
// send them, and every request the table emits decrypted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Scene.h"
#include "table/GamePlay.h"
#include "tests/harness/GameScreenTest.h"

// One seat of a room answer; an empty id is a free seat.
struct SeatSpec {
    std::string id;
    std::string name;
    int chips = 10000;
    int isRobot = 0;
    std::string rtype = "N";
};

class TableTest : public GameScreenTest {
  protected:
    static constexpr const char* kMe = "me-1";

    TableTest() : GameScreenTest("table") {}
    void SetUp() override;

    SEngineIO* io() const { return SEngineIO::getInstance(); }
    // Opens screen 3 and steps one frame; the table that is showing.
    GamePlay* openTable(int mode = 0);
    GamePlay* table() const { return GamePlay::gamePlayObject; }

    // A server message, encrypted and delivered; then one frame so queued calls run.
    void inject(const std::string& plainJson);
    // The "data" text of a room answer with these seats (position i is seat number i + 1).
    static std::string roomData(const std::vector<SeatSpec>& seats, int tableNumber = 2,
                                const std::string& extra = "");
    // "PLAY" with these seats; the table then shows its info overlay.
    void seat(const std::vector<SeatSpec>& seats, const std::string& extra = "");
    // Seats me at `mySeat` (0 to 4) with robots on the `others` seat indexes, and closes the
    // table info so the table is in state 1.
    void seatAtTable(int mySeat, const std::vector<int>& others);

    // The codes of the requests emitted since the last clear, in order, and the data text
    // of the last one with `code` ("" when none).
    std::vector<std::string> sentCodes() const;
    std::string lastSent(const std::string& code) const;
};
