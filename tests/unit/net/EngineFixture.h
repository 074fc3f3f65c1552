#pragma once

// SEngineIO on the recording socket fake: every emitted envelope decrypted and parsed,
// server messages encrypted and injected as the server would send them.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "engine/services/FileUtils.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"
#include "net/SEngineIO.h"
#include "tests/support/NetTestSettings.h"

struct SentRequest {
    std::string code;
    std::string dataText;  // the data object exactly as written
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SEngineIO::start(netTestSettings());
        engine::FileUtils::getInstance().setWritablePath(::testing::TempDir() + "net_engine/");
        engine::MainThreadQueue::instance().clear();
        io = SEngineIO::getInstance();
    }

    void TearDown() override {
        SEngineIO::destroyInstance();
        engine::MainThreadQueue::instance().clear();
    }

    engine::network::FakeSIOClient* client() const { return sockets.last(); }

    // Starts the engine again with the test settings changed by `change`.
    template <typename Change>
    void restart(Change change) {
        NetSettings settings = netTestSettings();
        change(settings);
        SEngineIO::start(std::move(settings));
    }

    // Facebook sign-in (no photo upload), answered with success: state 2, user "me".
    void signIn(const std::string& chips = "1000") {
        io->connectAsFB("Ann", "-", "token-1", "fb-1");
        client()->injectConnect();
        reply("{\"en\":\"SIGNUP\",\"data\":{\"_id\":\"me\",\"chips\":" + chips + "}}");
        ASSERT_EQ(io->connectionState, 2);
        client()->clearEmitted();
    }

    void reply(const std::string& plainJson) {
        client()->injectEvent("res", io->encryptClientString(plainJson));
    }

    // Every request emitted since the last clear, decrypted.
    std::vector<SentRequest> sent() const {
        std::vector<SentRequest> out;
        if (!client()) return out;
        for (const auto& [event, text] : client()->emitted()) {
            EXPECT_EQ(event, "req");
            const std::string plain = io->decryptServerString(text);
            rapidjson::Document d;
            d.Parse(plain.c_str());
            EXPECT_FALSE(d.HasParseError()) << plain;
            // The envelope is fixed text around the data object; cut the data out verbatim.
            const std::string prefix = "{\"en\":\"";
            const size_t codeEnd = plain.find('"', prefix.size());
            EXPECT_EQ(plain.compare(0, prefix.size(), prefix), 0) << plain;
            const std::string code = plain.substr(prefix.size(), codeEnd - prefix.size());
            const std::string middle = "\",\"data\":";
            EXPECT_EQ(plain.compare(codeEnd, middle.size(), middle), 0) << plain;
            const size_t dataStart = codeEnd + middle.size();
            out.push_back({code, plain.substr(dataStart, plain.size() - dataStart - 1)});
        }
        return out;
    }

    // Seats a room of `seats` with the local player on seat `mySeat` (0: not seated).
    void seatRoom(int seats, int mySeat, const std::string& extra = "") {
        std::string data =
            "{\"_id\":\"room-1\",\"property\":{\"maxUser\":" + std::to_string(seats) + "}";
        for (int i = 1; i <= seats; ++i) {
            data += ",\"u" + std::to_string(i) + "\":";
            data += i == mySeat ? "{\"lock\":1,\"id\":\"me\",\"un\":\"Ann\",\"isScrb\":true,"
                                  "\"isJoin\":true}"
                                : "{\"lock\":1,\"id\":\"p" + std::to_string(i) + "\",\"un\":\"P" +
                                      std::to_string(i) + "\"}";
        }
        reply("{\"en\":\"PLAY\",\"data\":" + data + extra + "}}");
    }

    engine::network::FakeSocketIO sockets;
    SEngineIO* io = nullptr;
};
