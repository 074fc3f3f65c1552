#pragma once

// The game's screens on the headless harness: the recording socket fake for the game server,
// a recording host, a settings store of the test's own, the screens installed, the network
// started and the sprite sheets loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameController.h"
#include "engine/services/SocketIO.h"
#include "tests/harness/Harness.h"
#include "tests/unit/app/RecordingExtras.h"

namespace harness {

// An empty settings store for the running test: `<prefix>-<test name>.sqlite` under the test
// output folder.
void useFreshStore(const std::string& prefix);

}  // namespace harness

class GameScreenTest : public ::testing::Test {
  protected:
    // `storePrefix` names the store of each test (see harness::useFreshStore).
    explicit GameScreenTest(std::string storePrefix, const harness::Harness::Options& options = {});
    // Build settings back at their defaults with the game server on a port where nothing
    // listens (photo requests fail at once), the store, the host answering "DEVICE1234", the
    // screens, the network and the sheets; no connection error to show.
    void SetUp() override;
    void TearDown() override;

    GameController* gc() const { return GameController::getInstance(); }
    engine::network::FakeSIOClient* socket() const { return sockets.last(); }
    bool hostCalled(const std::string& call) const;
    // The requests sent so far ("req" envelopes, decrypted), oldest first: each one's code and
    // its "data" as JSON text ("" without).
    struct SentRequest {
        std::string code;
        std::string data;
    };
    std::vector<SentRequest> sentRequests() const;
    bool shown(const engine::Node* node) const { return harness::Harness::isShown(node); }

    harness::Harness harness;
    engine::network::FakeSocketIO sockets;
    RecordingExtras* host = nullptr;  // owned by the controller's extras

  private:
    std::string _storePrefix;
};
