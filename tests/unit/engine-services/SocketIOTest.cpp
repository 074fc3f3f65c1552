// The socket.io client against a real socket.io@4 server (and a few scripted peers), in both
// protocol generations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "TestSupport.h"
#include "engine/services/SocketIO.h"

using engine::network::SIOClient;
using engine::network::SIOConnectOptions;
using engine::network::SIODelegate;
using engine::network::SIOProtocol;
using engine::network::SocketIO;
using testsupport::Peer;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::sioServerCommand;

namespace {

// Everything a client reported, in order, as short texts.
struct Recorder : SIODelegate {
    // Holds both delegate calls and events passed on by name, so a test can check which came first
    // or last across all of them.
    std::vector<std::string> events;
    int closes = 0;
    int errors = 0;
    std::string lastError;

    void onConnect(SIOClient*) override { events.push_back("delegate-connect"); }
    void onMessage(SIOClient*, const std::string& data) override {
        events.push_back("message:" + data);
    }
    void onClose(SIOClient*) override {
        ++closes;
        events.push_back("close");
    }
    void onError(SIOClient*, const std::string& data) override {
        ++errors;
        lastError = data;
        events.push_back("error");
    }
    void fireEventToScript(SIOClient*, const std::string& name, const std::string& data) override {
        events.push_back("unhandled:" + name + ":" + data);
    }
    // Most waits include this as a way out: a connection that dies early then fails the test at
    // once rather than using up the time limit.
    bool ended() const { return closes + errors > 0; }
};

// Runs each test once per protocol generation. The handlers installed by connect() write into the
// fixture's members, while delegate calls go to the test's own Recorder, so the two reporting
// paths can be checked apart.
class SocketIOTest : public ::testing::TestWithParam<SIOProtocol> {
  protected:
    // The handlers capture this fixture, so the clients must be gone before it is destroyed;
    // TearDown runs ahead of that.
    void TearDown() override { SocketIO::shutdown(); }

    SIOClient* connect(int port, Recorder& recorder, const std::string& scheme = "ws",
                       const std::string& caFile = "") {
        SIOConnectOptions options;
        options.protocol = GetParam();
        options.connectTimeoutMs = 5000;
        options.caFile = caFile;
        SIOClient* client =
            SocketIO::connect(scheme + "://127.0.0.1:" + std::to_string(port), recorder, options);
        // Registering after SocketIO::connect has returned is early enough, because the tests see
        // results only once they pump the queue, and nothing has pumped it yet.
        client->on("connect", [this](SIOClient*, const std::string&) { connected = true; });
        client->on("disconnect", [this](SIOClient*, const std::string& reason) {
            disconnectReasons.push_back(reason);
        });
        client->on("res", [this](SIOClient*, const std::string& text) { replies.push_back(text); });
        return client;
    }

    bool connected = false;
    std::vector<std::string> replies;
    std::vector<std::string> disconnectReasons;
};

TEST_P(SocketIOTest, ExchangesTextsInOrderFromBeforeTheConnect) {
    Peer server(sioServerCommand("echo"));
    Recorder recorder;
    SIOClient* client = connect(server.port(), recorder);
    // Emitted while still connecting: they must wait for the join, not vanish.
    std::vector<std::string> sent;
    // Numbered texts make a lost, repeated or swapped message visible when the two lists are
    // compared.
    for (int i = 0; i < 1000; ++i)
        sent.push_back("message " + std::to_string(i));
    // Mixes multi-byte UTF-8, a character beyond the basic plane, which JSON escapes may write as
    // a surrogate pair, and the quote, backslash and control characters that JSON has to escape.
    sent.push_back(u8"\u20b9 \u0928\u092e\u0938\u094d\u0924\u0947 \U0001F600 \"q\" \\ \n\t end");
    // An empty text is still a message and must come back as one, which makes 1002 replies in all.
    sent.push_back("");
    for (const auto& text : sent)
        client->emit("req", text);

    ASSERT_TRUE(pumpUntil([&] { return replies.size() >= sent.size() || recorder.ended(); }));
    EXPECT_TRUE(connected);
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(replies, sent);
    // The delegate hears of the join before anything else, even though the requests were queued
    // ahead of it.
    EXPECT_EQ(recorder.events.front(), "delegate-connect");
    EXPECT_EQ(recorder.closes + recorder.errors, 0);
}

TEST_P(SocketIOTest, PlainSendArrivesAsMessage) {
    Peer server(sioServerCommand("echo"));
    Recorder recorder;
    SIOClient* client = connect(server.port(), recorder);
    client->emit("req", "please-send");
    // Two events are due, the connect and then the message. The plain send goes to onMessage, so
    // it never shows up in replies.
    ASSERT_TRUE(pumpUntil([&] { return recorder.events.size() >= 2 || recorder.ended(); }));
    EXPECT_EQ(recorder.events.back(), "message:plain");
}

TEST_P(SocketIOTest, PayloadAtTheServerLimitPassesAndOneByteMoreCloses) {
    const int limit = 10000;
    Peer server(sioServerCommand("echo", {"--max-payload", std::to_string(limit)}));
    Recorder recorder;
    SIOClient* client = connect(server.port(), recorder);
    // The frame is 42["req","<text>"]: 12 bytes around the text.
    std::string fits(limit - 12, 'a');
    // Twelve bytes are 42, the brackets, the quoted "req", the comma and the text's own quotes: 2
    // + 2 + 5 + 1 + 2. With 9988 letters the frame is exactly 10000 bytes.
    client->emit("req", fits);
    ASSERT_TRUE(pumpUntil([&] { return !replies.empty() || recorder.ended(); }));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], fits);

    // Now 9989 letters make a frame of 10001 bytes, which the server refuses by dropping the
    // connection. The join had succeeded, so this counts as a close and not as an error.
    client->emit("req", fits + "b");
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(recorder.errors, 0);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_FALSE(client->isConnected());
    client->emit("req", "after close");  // dropped, not a crash
    pumpFor(50);
}

TEST_P(SocketIOTest, StaysUpAcrossSeveralPingIntervals) {
    // A missed heartbeat would end the connection after about 300 + 200 = 500 ms, so staying up
    // for 2000 ms takes several good ones. With EIO4 the client answers pings; with EIO3 it has to
    // send them.
    Peer server(sioServerCommand("echo", {"--ping-interval", "300", "--ping-timeout", "200"}));
    Recorder recorder;
    SIOClient* client = connect(server.port(), recorder);
    ASSERT_TRUE(pumpUntil([&] { return connected || recorder.ended(); }));
    pumpFor(2000);  // several intervals, each needing a heartbeat answered in time
    EXPECT_EQ(recorder.closes + recorder.errors, 0);
    client->emit("req", "still here");
    ASSERT_TRUE(pumpUntil([&] { return !replies.empty() || recorder.ended(); }));
    EXPECT_EQ(replies, std::vector<std::string>{"still here"});
}

TEST_P(SocketIOTest, ServerSideDisconnectGivesDisconnectThenClose) {
    Peer server(sioServerCommand("echo"));
    Recorder recorder;
    SIOClient* client = connect(server.port(), recorder);
    // Sent before the join, so it also relies on the waiting messages being flushed once the
    // server has accepted the client.
    client->emit("req", "please-disconnect");
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    // Pumps a little longer after the first ending, so that a second report would be counted.
    pumpFor(50);
    EXPECT_EQ(disconnectReasons, std::vector<std::string>{"io server disconnect"});
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(recorder.errors, 0);
    EXPECT_EQ(recorder.events.back(), "close");
}

TEST_P(SocketIOTest, ClientDisconnectGivesDisconnectThenClose) {
    Peer server(sioServerCommand("echo"));
    Recorder recorder;
    SIOClient* client = connect(server.port(), recorder);
    ASSERT_TRUE(pumpUntil([&] { return connected || recorder.ended(); }));
    client->disconnect();
    client->disconnect();  // a second call changes nothing
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    pumpFor(50);
    EXPECT_EQ(disconnectReasons, std::vector<std::string>{"io client disconnect"});
    EXPECT_EQ(recorder.closes, 1);
    // The pointer may still be asked for its state here, since closing does not destroy the
    // client; TearDown does that.
    EXPECT_EQ(client->getState(), SIOClient::State::Closed);
}

TEST_P(SocketIOTest, KilledServerGivesClose) {
    Peer server(sioServerCommand("echo"));
    Recorder recorder;
    connect(server.port(), recorder);
    ASSERT_TRUE(pumpUntil([&] { return connected || recorder.ended(); }));
    // The process is killed outright and cannot say goodbye, so the client has only the broken
    // connection to go by.
    server.kill();
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    pumpFor(50);
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(recorder.errors, 0);
    // Checks that one reason was given but not its wording, unlike the tests where one side
    // disconnects on purpose.
    EXPECT_EQ(disconnectReasons.size(), 1u);
}

TEST_P(SocketIOTest, NothingListeningGivesErrorOnly) {
    // The inner block starts a server just to obtain a port number; the server is killed at the
    // closing brace, which leaves the port with no listener.
    int port;
    {
        Peer server(sioServerCommand("echo"));
        port = server.port();
    }
    Recorder recorder;
    connect(port, recorder);
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    pumpFor(50);
    EXPECT_EQ(recorder.errors, 1);
    // No join was ever made, so the failure is an error alone; the same loss after a join would be
    // a close.
    EXPECT_EQ(recorder.closes, 0);
    EXPECT_FALSE(connected);
}

TEST_P(SocketIOTest, SilentServerIsClosedByTheHeartbeat) {
    Peer server(sioServerCommand("silent"));
    Recorder recorder;
    connect(server.port(), recorder);
    // Waits for the join first, so that the ending measured afterwards can only come from the
    // silence.
    ASSERT_TRUE(pumpUntil([&] { return connected || recorder.ended(); }));
    ASSERT_TRUE(connected);
    // The peer announced a 300 ms interval and a 200 ms timeout.
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }, 5000));
    // Both generations notice after about 500 ms: EIO4 waits 300 + 200 in one go, while EIO3 sends
    // a ping after 300 and gives the pong 200. That is far inside the five-second limit.
    EXPECT_EQ(recorder.closes, 1);
    EXPECT_EQ(disconnectReasons, std::vector<std::string>{"ping timeout"});
}

TEST_P(SocketIOTest, RefusedNamespaceJoinGivesErrorWithTheReason) {
    Peer server(sioServerCommand("refuse"));
    Recorder recorder;
    connect(server.port(), recorder);
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    EXPECT_EQ(recorder.errors, 1);
    // The server's own words arrive without a prefix, and they are the same in both generations
    // although the refusal packet is built differently.
    EXPECT_EQ(recorder.lastError, "not allowed");
    EXPECT_FALSE(connected);
}

TEST_P(SocketIOTest, MalformedServerFramesCloseWithError) {
    const char* frames[] = {
        "9nonsense",         // unknown Engine.IO type
        "4",                 // empty Socket.IO packet
        "49",                // unknown Socket.IO type
        "42not json",        // event payload that is not JSON
        "42{\"a\":1}",       // event that is not an array
        "42[1,2]",           // event name that is not a string
        "42[\"res\"",        // truncated
        "0{\"sid\":\"x\"}",  // a second handshake
        "45-[\"res\"]",      // binary event header without a count
    };
    for (const char* frame : frames) {
        SCOPED_TRACE(frame);
        Peer server(sioServerCommand("garbage", {frame}));
        Recorder recorder;
        // The list belongs to the fixture and outlives each round, so it is emptied to keep one
        // frame's result from blurring the next.
        replies.clear();
        connect(server.port(), recorder);
        ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
        EXPECT_EQ(recorder.errors, 1);
        // A frame that breaks the protocol is an error even after the join, whereas a lost
        // connection is an error only before it.
        EXPECT_EQ(recorder.closes, 0);
        EXPECT_TRUE(replies.empty());
        // The client refers to this round's recorder and has to go before the recorder does.
        SocketIO::shutdown();
    }
}

TEST_P(SocketIOTest, DeeplyNestedFrameIsRejectedNotFollowed) {
    // Valid JSON of 60010 bytes with balanced brackets, so depth is the only thing wrong with it.
    // A parser that recursed into all 30000 levels could run out of stack.
    std::string frame = "42[\"res\"," + std::string(30000, '[') + std::string(30000, ']') + "]";
    Peer server(sioServerCommand("garbage", {frame}));
    Recorder recorder;
    connect(server.port(), recorder);
    ASSERT_TRUE(pumpUntil([&] { return recorder.ended(); }));
    EXPECT_EQ(recorder.errors, 1);
    EXPECT_TRUE(replies.empty());
}

// The suffix function puts the generation into the test name, so a failure shows as .../EIO4 or
// .../EIO3 instead of a bare index.
INSTANTIATE_TEST_SUITE_P(BothProtocols, SocketIOTest,
                         ::testing::Values(SIOProtocol::EIO4, SIOProtocol::EIO3),
                         [](const auto& info) {
                             return info.param == SIOProtocol::EIO4 ? "EIO4" : "EIO3";
                         });

}  // namespace
