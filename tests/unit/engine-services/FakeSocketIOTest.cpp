// The recording fake that screen tests put in place of the real client.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"

using namespace engine::network;

namespace {

// Writes the delegate callbacks into one list as they arrive. A test can add its named-event
// handlers to the same list, so the order between both kinds can be compared.
struct Trace : SIODelegate {
    std::vector<std::string> seen;
    std::function<void(SIOClient*)> onCloseDo;
    void onConnect(SIOClient*) override { seen.push_back("onConnect"); }
    void onMessage(SIOClient*, const std::string& d) override { seen.push_back("onMessage " + d); }
    void onClose(SIOClient* c) override {
        seen.push_back("onClose");
        // Calling an empty std::function throws, so tests that set no action skip this.
        if (onCloseDo) onCloseDo(c);
    }
    void onError(SIOClient*, const std::string& d) override { seen.push_back("onError " + d); }
    void fireEventToScript(SIOClient*, const std::string& e, const std::string& d) override {
        seen.push_back("script " + e + " " + d);
    }
};

class FakeSocketIOTest : public ::testing::Test {
  protected:
    // Drops tasks still queued, which could otherwise run in a later test, after this trace is
    // gone.
    void TearDown() override { engine::MainThreadQueue::instance().clear(); }
    FakeSocketIO fake;
    Trace trace;
};

}  // namespace

TEST_F(FakeSocketIOTest, RecordsEmitsAndDeliversInjectedTraffic) {
    SIOClient* client = SocketIO::connect("ws://game.example:8007", trace, "ca-file-text");
    ASSERT_EQ(fake.last(), client);
    EXPECT_EQ(fake.last()->options().caFile, "ca-file-text");
    client->on("connect", [&](SIOClient*, const std::string&) { trace.seen.push_back("connect"); });
    client->on("res", [&](SIOClient*, const std::string& t) { trace.seen.push_back("res " + t); });
    // Sent before the connection is up, yet recorded along with the later one.
    client->emit("req", "one");

    fake.last()->injectConnect();
    client->emit("req", "two");
    // An event with a handler goes to that handler alone; without one, message goes to onMessage
    // and other to fireEventToScript.
    fake.last()->injectEvent("res", "reply");
    fake.last()->injectEvent("message", "hello");
    fake.last()->injectEvent("other", "x");
    fake.last()->injectDisconnect();
    // The connection has ended, so the handler for res must stay silent.
    fake.last()->injectEvent("res", "after the end");

    EXPECT_EQ(fake.last()->emittedOn("req"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(trace.seen,
              (std::vector<std::string>{"onConnect", "connect", "res reply", "onMessage hello",
                                        "script other x", "onClose"}));
}

TEST_F(FakeSocketIOTest, DisconnectEndsLaterOnTheQueue) {
    SIOClient* client = SocketIO::connect("ws://x:1", trace);
    std::string reason;
    client->on("disconnect", [&](SIOClient*, const std::string& r) { reason = r; });
    fake.last()->injectConnect();
    // disconnect() leaves the ending to the queue, and drain() below delivers it: the disconnect
    // handler gets its reason and onClose is traced. The repeated call still counts in
    // disconnectCalls().
    client->disconnect();
    client->disconnect();
    EXPECT_EQ(trace.seen.back(), "onConnect");  // not re-entered from inside disconnect()
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(reason, "io client disconnect");
    EXPECT_EQ(trace.seen.back(), "onClose");
    EXPECT_EQ(fake.last()->disconnectCalls(), 2);
    EXPECT_EQ(client->getState(), SIOClient::State::Closed);
}

TEST_F(FakeSocketIOTest, ErrorIsFinalAndDestroyInsideCallbacksIsSafe) {
    SIOClient* first = SocketIO::connect("ws://x:1", trace);
    fake.last()->injectError("refused");
    fake.last()->injectClose();  // one ending only
    EXPECT_EQ(trace.seen, std::vector<std::string>{"onError refused"});
    SocketIO::destroy(first);
    EXPECT_EQ(fake.last(), nullptr);

    // The delegate destroys the client from inside its own onClose, so the client must outlive
    // that call. The pointer second is not to be used after injectClose().
    trace.onCloseDo = [](SIOClient* c) { SocketIO::destroy(c); };
    SocketIO::connect("ws://x:1", trace);
    FakeSIOClient* second = fake.last();
    second->injectConnect();
    second->injectClose();  // frees the client once onClose returns
    EXPECT_EQ(fake.last(), nullptr);
    EXPECT_EQ(SocketIO::clientCount(), 0u);

    SIOClient* third = SocketIO::connect("ws://x:1", trace);
    fake.last()->injectConnect();
    third->disconnect();
    // The client goes away between the queued close and the drain, so the queued task must not
    // reach it or the trace.
    SocketIO::destroy(third);
    size_t before = trace.seen.size();
    engine::MainThreadQueue::instance().drain();  // the queued close finds nobody
    EXPECT_EQ(trace.seen.size(), before);
}
