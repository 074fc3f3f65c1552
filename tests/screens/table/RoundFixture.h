#pragma once

// A round at the table on the recording network fake: the local player seated among robots,
// the boot collected and the cards dealt, turn events injected as the server writes them,
// buttons tapped by name, and the sounds and moves that come out.

#include <string>
#include <vector>

#include "engine/services/Audio.h"
#include "table/Player.h"
#include "table/overlays/BettingPanel.h"
#include "tests/screens/table/TableFixture.h"

class RoundTest : public TableTest {
  protected:
    void SetUp() override;

    // Seats me at `mine` (index) with robots on `others`, then "CB" and "TC" for all of them
    // and "UC" with `ownChips`; the deal is over when it returns.
    void startRound(int mine, const std::vector<int>& others, int ownChips = 50000);
    // Any round event: {"en":code,"data":data}.
    void event(const std::string& code, const std::string& data);
    // "PT" with these members inside "data".
    void turn(const std::string& members) { event("PT", "{" + members + "}"); }
    // A turn that gives the local seat (number `seatNumber`) the move: stake and flags.
    void myTurn(int seatNumber, int stake, bool blind, bool chal, bool show, bool sideShow,
                int previous = 0);
    // Taps a button by node name after the panel has come to rest.
    bool press(const std::string& name);

    // The "SM" data text for the local seat index and these flags.
    std::string moveText(int seatIndex, bool doubleBet, bool sideShow, bool show, bool pack) const;
    std::vector<std::string> soundsPlayed() const;
    void clearSounds();

    GamePlay& t() const { return *table(); }
    BettingPanel& panel() const { return *table()->overlays.betting; }
    Player& seatAt(int index) const { return *table()->state.seats[index]; }
    // Coins and cards in flight on a seat's panel (not its plate, bubble or see button).
    static int flying(const Player& seat);

    engine::RecordingAudioBackend* audio = nullptr;
    size_t soundsSeen = 0;
};
