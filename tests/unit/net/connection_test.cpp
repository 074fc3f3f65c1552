/*
 * Drives the engine through connecting, signing up, losing the connection and reconnecting, with
 * the socket fake playing the server. connectionState goes from 0 to 1 when a connection is asked
 * for, to 2 when the sign-up reply arrives, and back to 0 on a refusal, an error or a
 * disconnection. The tests inject those events in order and check the state, the client pointer
 * and which listener was called how often. Some events are queued, so draining the main-thread
 * queue can be part of the order.
 */
#include "EngineFixture.h"

namespace {

class ConnectionTest : public EngineTest {};

TEST_F(ConnectionTest, ConnectsToTheGameServerAndSignsUpOnConnect) {
    restart([](NetSettings& s) { s.serverHost = "10.0.0.5"; });
    io->connectAsFB("Ann", "-", "t", "fb");
    EXPECT_EQ(io->connectionState, 1);
    // Already true in state 1, before the socket has connected or the server has answered.
    EXPECT_TRUE(io->isUserConnected());
    ASSERT_NE(client(), nullptr);
    EXPECT_EQ(client()->getUri(), "ws://10.0.0.5:1");
    EXPECT_EQ(client()->options().protocol, engine::network::SIOProtocol::EIO4);
    // Nothing may be sent before the connect event; the sign-up request goes out in answer to it.
    EXPECT_TRUE(sent().empty());
    client()->injectConnect();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].code, "SIGNUP");
}

TEST_F(ConnectionTest, ProtocolComesFromTheSettings) {
    restart([](NetSettings& s) { s.protocol = engine::network::SIOProtocol::EIO3; });
    io->connectAsGuest("G", "-");
    EXPECT_EQ(client()->options().protocol, engine::network::SIOProtocol::EIO3);
}

TEST_F(ConnectionTest, SignupReplySetsStateUserAndChips) {
    int calls = 0, lastStatus = -1;
    io->signupListener = [&](int status, rapidjson::Document& d) {
        ++calls;
        lastStatus = status;
        EXPECT_TRUE(d.HasMember("data"));
    };
    io->connectAsFB("Ann", "-", "t", "fb");
    client()->injectConnect();
    // Set ahead of the reply so that a reply without chips can be seen to leave the number alone
    // rather than reset it to 0.
    io->setMyChips(77);
    reply(R"({"en":"SIGNUP","data":{"_id":"me"}})");
    EXPECT_EQ(io->connectionState, 2);
    EXPECT_EQ(io->myUserId, "me");
    EXPECT_EQ(io->getMyChips(), 77) << "no chips in the reply leaves them";
    reply(R"({"en":"SIGNUP","data":{"_id":"me2","chips":5000}})");
    EXPECT_EQ(io->getMyChips(), 5000);
    EXPECT_EQ(io->myUserId, "me2");
    EXPECT_EQ(calls, 2);

    reply(R"({"en":"SIGNUP","err":true,"data":{"msg":"banned"}})");
    EXPECT_EQ(io->connectionState, 0);
    EXPECT_EQ(lastStatus, 1);
    EXPECT_EQ(client()->disconnectCalls(), 0) << "a refusal leaves the socket open";
}

TEST_F(ConnectionTest, GuestConnectIsIgnoredWhenSignedUpButFacebookReconnects) {
    signIn();
    auto* first = client();
    io->connectAsGuest("G", "-");
    EXPECT_EQ(io->connectionState, 2);
    EXPECT_EQ(client(), first);
    io->connectAsFB("Ann", "-", "t2", "fb");
    EXPECT_EQ(io->connectionState, 1);
    // The old client is destroyed (its address may be reused by the new one).
    ASSERT_EQ(sockets.clients().size(), 1u);
    EXPECT_EQ(io->sioClient, client());
    EXPECT_TRUE(client()->emitted().empty());
    client()->injectConnect();
    ASSERT_EQ(sent().size(), 1u);
    // The request must carry the token of the second sign-in, not the one from signIn.
    EXPECT_NE(sent()[0].dataText.find("\"oft\":\"t2\""), std::string::npos);
}

TEST_F(ConnectionTest, DisconnectReportsWhetherThereWasAConnection) {
    std::vector<int> statuses;
    io->disconnectUserListener = [&](int status) { statuses.push_back(status); };
    io->disConnectUser();
    // Status 1 means there was no connection to end; 0, as after the sign-in below, means there
    // was one.
    EXPECT_EQ(statuses, std::vector<int>{1});

    signIn();
    io->disConnectUser();
    EXPECT_EQ(statuses, (std::vector<int>{1, 0}));
    EXPECT_EQ(io->connectionState, 0);
    EXPECT_EQ(client()->disconnectCalls(), 1);
    EXPECT_TRUE(sent().empty());
}

// The player's own disconnection is one loss: the close that follows it must not report a
// second one (a screen would rebuild twice).
TEST_F(ConnectionTest, AskedDisconnectionIsReportedOnceNotAgainByTheClose) {
    int reports = 0;
    // The three listeners share one counter, so a second report shows up whichever of them it
    // comes through.
    io->disconnectUserListener = [&](int) { ++reports; };
    io->internetOffListener = [&](int) { ++reports; };
    io->receivedErrorListener = [&](int) { ++reports; };
    signIn();
    io->disConnectUser();
    engine::MainThreadQueue::instance().drain();  // the socket's "disconnect", then the close
    EXPECT_EQ(io->sioClient, nullptr);
    EXPECT_EQ(reports, 1);

    // The next connection's own loss is reported again.
    signIn();
    client()->injectDisconnect();
    EXPECT_EQ(reports, 2);
}

TEST_F(ConnectionTest, ReconnectingFromTheDisconnectListenerKeepsTheNewConnection) {
    signIn();
    // The listener runs inside disConnectUser and puts a new client in place there. What
    // disConnectUser does after the call must not touch that client, or the fresh connection would
    // be closed at once.
    io->disconnectUserListener = [this](int) { io->connectAsFB("Ann", "-", "t", "fb"); };
    io->disConnectUser();
    ASSERT_EQ(sockets.clients().size(), 1u);
    EXPECT_EQ(io->sioClient, client());
    EXPECT_EQ(client()->disconnectCalls(), 0);
    EXPECT_EQ(io->connectionState, 1);
}

TEST_F(ConnectionTest, CloseAndErrorReachTheirListeners) {
    int offline = 0, errors = 0;
    // Adding 1 + status checks two things with one number: a single call with status 0 gives 1,
    // while a call with status 1 would give 2.
    io->internetOffListener = [&](int status) { offline += 1 + status; };
    io->receivedErrorListener = [&](int status) { errors += 1 + status; };

    signIn();
    client()->injectError("refused");
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(io->connectionState, 0);
    // An error resets the state but keeps the client; the close further down is what clears the
    // pointer.
    EXPECT_NE(io->sioClient, nullptr);

    signIn();
    client()->injectDisconnect();  // "disconnect", then the close
    EXPECT_EQ(io->connectionState, 0);
    EXPECT_EQ(io->sioClient, nullptr);
    EXPECT_EQ(offline, 1);
    EXPECT_EQ(errors, 1);
}

TEST_F(ConnectionTest, DisconnectEventAloneCallsNoListener) {
    int calls = 0;
    io->internetOffListener = [&](int) { ++calls; };
    io->receivedErrorListener = [&](int) { ++calls; };
    signIn();
    auto* c = client();
    // Only the event is injected, without the close after it. It resets the state and drops the
    // client, yet reports nothing, as that is left to the close.
    c->injectEvent("disconnect", "io server disconnect");
    EXPECT_EQ(io->connectionState, 0);
    EXPECT_EQ(io->sioClient, nullptr);
    EXPECT_EQ(calls, 0);
}

TEST_F(ConnectionTest, ListenerMayEmptyItsOwnSlot) {
    signIn();
    int calls = 0;
    // Emptying the slot would destroy the function together with its captured string while it is
    // still running. The engine has to keep the callable alive for the length of the call, and
    // reading self after the assignment checks that.
    io->playerTurnListener = [&, self = std::string("kept alive")](int, rapidjson::Document&) {
        io->playerTurnListener = nullptr;  // a screen leaving from inside its handler
        EXPECT_EQ(self, "kept alive");
        ++calls;
    };
    reply(R"({"en":"PT","data":{}})");
    // The second message finds the slot empty and must pass without a call.
    reply(R"({"en":"PT","data":{}})");
    EXPECT_EQ(calls, 1);
}

}  // namespace
