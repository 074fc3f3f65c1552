// The protocol conversation without a network: frames in, frames and reports out.
#include <gtest/gtest.h>

#include "engine/services/detail/SioStateMachine.h"

using engine::network::SIOProtocol;
using namespace engine::network::detail;

namespace {

// Stands in for the transport, the timer and the client: each call the machine makes becomes a
// plain value a test can compare. Frames and reports keep their order, while the timer keeps just
// the latest delay, since arming again replaces the one before.
struct Script : SioMachineOutput {
    std::vector<std::string> sent;
    std::vector<std::string> reports;
    int timerMs = -1;

    void sendFrame(const std::string& frame) override { sent.push_back(frame); }
    void armTimer(int ms) override { timerMs = ms; }
    void connected() override { reports.push_back("connected"); }
    void event(const std::string& name, const std::string& text) override {
        reports.push_back(name + "=" + text);
    }
    void ended(End kind, const std::string& reason, bool wasConnected) override {
        // Puts kind, reason and join state into one text. A ping timeout after the join reads
        // "close:ping timeout:joined"; the same ending before the join would lack ":joined".
        reports.push_back(std::string(kind == End::Close ? "close" : "error") + ":" + reason +
                          (wasConnected ? ":joined" : ""));
    }
};

// The two times differ so that a test can tell from the armed delay which of them, or their sum of
// 500, was used.
const char* kOpen = R"(0{"sid":"s","upgrades":[],"pingInterval":300,"pingTimeout":200})";

// Declares out before m because members are built in declaration order and m is handed out on
// construction. The transport is already open when a test starts, so the next thing the machine
// expects is the handshake frame.
struct Machine {
    explicit Machine(SIOProtocol p) : m(p, out) { m.transportOpened(); }
    Script out;
    SioStateMachine m;
};

}  // namespace

TEST(SioStateMachine, Eio4JoinsAnswersPingsAndTimesOutOnSilence) {
    Machine x(SIOProtocol::EIO4);
    x.m.emit("req", "early");
    x.m.textFrame(kOpen);
    // Only the join request has gone out; the early emit is held back until the server confirms
    // with its own "40".
    EXPECT_EQ(x.out.sent, std::vector<std::string>{"40"});
    // With EIO4 the server does the pinging, so the client allows a whole interval plus the
    // timeout: 300 + 200 = 500.
    EXPECT_EQ(x.out.timerMs, 500);
    x.m.textFrame(R"(40{"sid":"n"})");
    EXPECT_EQ(x.out.sent.back(), R"(42["req","early"])");
    x.m.textFrame("2");
    EXPECT_EQ(x.out.sent.back(), "3");
    x.m.textFrame("3");  // a pong we never asked for changes nothing
    x.m.textFrame(R"(42["res","hi"])");
    // The packet names the namespace "/other", so it must leave no report, unlike the "res" just
    // before it.
    x.m.textFrame(R"(42/other,["res","not ours"])");
    x.m.timerFired();
    EXPECT_EQ(x.out.reports,
              (std::vector<std::string>{"connected", "res=hi", "close:ping timeout:joined"}));
    x.m.textFrame(R"(42["res","late"])");
    x.m.emit("req", "late");
    // After the ending both directions are dead: the late event adds no fourth report and the late
    // emit sends no frame.
    EXPECT_EQ(x.out.reports.size(), 3u);
    EXPECT_EQ(x.out.sent.back(), "3");
}

TEST(SioStateMachine, Eio3PingsAndExpectsThePongInTime) {
    Machine x(SIOProtocol::EIO3);
    x.m.textFrame(kOpen);
    EXPECT_TRUE(x.out.sent.empty());  // v2 servers join "/" on their own
    x.m.textFrame("40");
    // With EIO3 the client pings, so the timer alternates: 300 until the next ping is due, then
    // 200 for its pong, and back to 300 once the pong arrives.
    EXPECT_EQ(x.out.timerMs, 300);
    x.m.timerFired();
    EXPECT_EQ(x.out.sent, std::vector<std::string>{"2"});
    EXPECT_EQ(x.out.timerMs, 200);
    x.m.textFrame("3");
    EXPECT_EQ(x.out.timerMs, 300);
    x.m.textFrame("2");  // a v3 server does not ping; nothing is answered
    EXPECT_EQ(x.out.sent.size(), 1u);
    // This firing sends the second ping; the one after it finds the pong still owed and ends the
    // conversation.
    x.m.timerFired();
    x.m.timerFired();  // no pong this time
    EXPECT_EQ(x.out.reports, (std::vector<std::string>{"connected", "close:ping timeout:joined"}));
}

TEST(SioStateMachine, EndingsAreReportedOnceWithTheirKind) {
    struct Case {
        SIOProtocol protocol;
        std::vector<std::string> frames;
        std::string lastReport;
    };
    // A "40" among the frames means the join was complete, which is why those rows end in
    // ":joined". A refused join carries an object in EIO4 and a bare string in EIO3, yet both must
    // give the same reason.
    const Case cases[] = {
        {SIOProtocol::EIO4, {kOpen, R"(44{"message":"bad token"})"}, "error:bad token"},
        {SIOProtocol::EIO3, {kOpen, R"(44"bad token")"}, "error:bad token"},
        {SIOProtocol::EIO4, {"40"}, "error:malformed packet: expected the handshake"},
        {SIOProtocol::EIO4,
         {R"(0{"sid":1})"},
         "error:malformed packet: handshake lacks sid, pingInterval or pingTimeout"},
        {SIOProtocol::EIO4,
         {kOpen, "40[1]"},
         "error:malformed packet: CONNECT payload is not an object"},
        {SIOProtocol::EIO4, {kOpen, "40", "1"}, "close:transport close:joined"},
        {SIOProtocol::EIO4, {kOpen, "40", "41"}, "close:io server disconnect:joined"},
        {SIOProtocol::EIO3, {kOpen, "40", "41"}, "close:io server disconnect:joined"},
        {SIOProtocol::EIO4,
         {kOpen, "40", "4x"},
         "error:malformed packet: unknown Socket.IO packet type:joined"},
        {SIOProtocol::EIO4,
         {kOpen, "40", ""},
         "error:malformed packet: empty Engine.IO packet:joined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastReport);
        Machine x(c.protocol);
        for (const auto& f : c.frames)
            x.m.textFrame(f);
        // Two more reasons to end, sent to a machine that has already ended; neither may add a
        // report or replace the first one.
        x.m.textFrame("41");
        x.m.transportLost("transport close");
        ASSERT_FALSE(x.out.reports.empty());
        EXPECT_EQ(x.out.reports.back(), c.lastReport);
        EXPECT_TRUE(x.m.isEnded());
        int endings = 0;
        // Finding the prefix at position 0 picks out the endings; "connected" begins with neither
        // word and is not counted.
        for (const auto& r : x.out.reports)
            endings += r.rfind("close", 0) == 0 || r.rfind("error", 0) == 0;
        EXPECT_EQ(endings, 1);
    }
}

TEST(SioStateMachine, ClientDisconnectLeavesTheNamespaceFirst) {
    Machine joined(SIOProtocol::EIO4);
    joined.m.textFrame(kOpen);
    joined.m.textFrame("40");
    joined.m.disconnect();
    EXPECT_EQ(joined.out.sent.back(), "41");
    EXPECT_EQ(joined.out.reports.back(), "close:io client disconnect:joined");

    Machine early(SIOProtocol::EIO4);
    early.m.emit("req", "never");
    early.m.disconnect();
    // Without a join there is no namespace to leave, so no "41" is sent, and the waiting emit is
    // discarded rather than flushed.
    EXPECT_TRUE(early.out.sent.empty());
    EXPECT_EQ(early.out.reports, std::vector<std::string>{"close:io client disconnect"});
}

TEST(SioStateMachine, LossBeforeTheJoinIsAnError) {
    Machine x(SIOProtocol::EIO4);
    x.m.textFrame(kOpen);
    x.m.transportLost("transport close");
    EXPECT_EQ(x.out.reports, std::vector<std::string>{
                                 "error:connection lost during the handshake: transport close"});
}
