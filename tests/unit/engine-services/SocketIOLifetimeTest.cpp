// Destroying a real client at every stage of its life, recovery offsets, and wss.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestSupport.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"

using engine::network::SIOClient;
using engine::network::SIOConnectOptions;
using engine::network::SIODelegate;
using engine::network::SocketIO;
using testsupport::Peer;
using testsupport::pumpFor;
using testsupport::pumpUntil;
using testsupport::sioServerCommand;

namespace {

// Counts the delegate calls, so a test can show that a destroyed client stays silent by adding
// them up to zero.
struct Counting : SIODelegate {
    int connects = 0, closes = 0, errors = 0;
    std::string lastError;
    std::function<void(SIOClient*)> onCloseDo;
    void onConnect(SIOClient*) override { ++connects; }
    void onClose(SIOClient* c) override {
        ++closes;
        // Runs after the count has gone up, so a hook that destroys the client still leaves the
        // close on record.
        if (onCloseDo) onCloseDo(c);
    }
    void onError(SIOClient*, const std::string& text) override {
        ++errors;
        lastError = text;
    }
};

class SocketIOLifetimeTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Clients and the main-thread queue are shared by the whole process. The clients go first,
        // then whatever is still queued is dropped, so nothing left from one test can run in the
        // next.
        SocketIO::shutdown();
        engine::MainThreadQueue::instance().clear();
    }
    static std::string address(int port, const std::string& host = "127.0.0.1",
                               const std::string& scheme = "ws") {
        return scheme + "://" + host + ":" + std::to_string(port);
    }
};

TEST_F(SocketIOLifetimeTest, DestroyWhileConnectingSilencesEverything) {
    Peer server(sioServerCommand("echo"));
    Counting delegate;
    SIOClient* client = SocketIO::connect(address(server.port()), delegate);
    client->emit("req", "never answered");
    // Nothing has pumped the queue since connect, so the client is destroyed before this thread
    // has handled any result of the attempt.
    SocketIO::destroy(client);
    EXPECT_EQ(SocketIO::clientCount(), 0u);
    // Leaves time for a late callback to turn up; a check made right after destroy would pass even
    // if one were on its way.
    pumpFor(300);
    EXPECT_EQ(delegate.connects + delegate.closes + delegate.errors, 0);
}

TEST_F(SocketIOLifetimeTest, DestroyWhileConnectedDropsRepliesInFlight) {
    Peer server(sioServerCommand("echo"));
    Counting delegate;
    int replies = 0;
    SIOClient* client = SocketIO::connect(address(server.port()), delegate);
    client->on("res", [&](SIOClient*, const std::string&) { ++replies; });
    ASSERT_TRUE(pumpUntil([&] { return delegate.connects == 1; }));
    // No pump runs between these emits and the destroy, so replies to them could be delivered only
    // during the later pumpFor, when none may reach the handler.
    for (int i = 0; i < 50; ++i)
        client->emit("req", "x");
    SocketIO::destroy(client);
    pumpFor(300);
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(delegate.closes + delegate.errors, 0);
}

TEST_F(SocketIOLifetimeTest, DestroyFromInsideItsOwnHandlers) {
    Peer server(sioServerCommand("echo"));
    struct Case {
        const char* name;
        const char* destroyIn;
    };
    // Each round destroys the client from a different callback while twenty requests are
    // outstanding, so there is always more to deliver after the destroy.
    for (Case c : {Case{"from connect", "connect"}, Case{"from an event", "res"}}) {
        SCOPED_TRACE(c.name);
        Counting delegate;
        int replies = 0;
        SIOClient* client = SocketIO::connect(address(server.port()), delegate);
        for (int i = 0; i < 20; ++i)
            client->emit("req", "x");
        client->on("res", [&](SIOClient* self, const std::string&) {
            ++replies;
            if (std::string(c.destroyIn) == "res") SocketIO::destroy(self);
        });
        client->on("connect", [&](SIOClient* self, const std::string&) {
            if (std::string(c.destroyIn) == "connect") SocketIO::destroy(self);
        });
        // The client count falling to zero shows that the handler ran and its destroy took effect;
        // the pump after it gives leftover replies a chance to appear.
        ASSERT_TRUE(pumpUntil([&] { return SocketIO::clientCount() == 0; }));
        pumpFor(300);
        // Destroying in "res" lets exactly the first of the twenty replies through; destroying in
        // "connect" lets none through.
        EXPECT_EQ(replies, std::string(c.destroyIn) == "res" ? 1 : 0);
        EXPECT_EQ(delegate.closes + delegate.errors, 0);
    }
}

TEST_F(SocketIOLifetimeTest, DestroyFromInsideOnClose) {
    Peer server(sioServerCommand("echo"));
    Counting delegate;
    delegate.onCloseDo = [](SIOClient* c) { SocketIO::destroy(c); };
    SIOClient* client = SocketIO::connect(address(server.port()), delegate);
    client->emit("req", "please-disconnect");
    // The predicate is checked only after a drain has returned, so by the time the close is seen
    // the destroy inside the same callback has finished too.
    ASSERT_TRUE(pumpUntil([&] { return delegate.closes == 1; }));
    EXPECT_EQ(SocketIO::clientCount(), 0u);
    pumpFor(100);
    EXPECT_EQ(delegate.closes, 1);
}

TEST_F(SocketIOLifetimeTest, ClosedClientStaysUsableUntilDestroyed) {
    Counting delegate;
    // The address has no host, so the attempt fails without any server being needed.
    SIOClient* client = SocketIO::connect("ws://", delegate);
    ASSERT_TRUE(pumpUntil([&] { return delegate.errors == 1; }));
    // The owner kept its pointer after the error, as the network engine does.
    client->emit("req", "dropped");
    client->disconnect();
    pumpFor(50);
    EXPECT_EQ(delegate.closes, 0);
    // An error ends the connection but not the object: the client stays registered until destroy
    // or shutdown, which is what keeps the owner's pointer valid.
    EXPECT_EQ(SocketIO::clientCount(), 1u);
}

TEST_F(SocketIOLifetimeTest, BadAddressesGiveErrors) {
    // The parser has its own table; here only that a bad address ends in onError.
    for (const char* uri : {"", "ftp://127.0.0.1:1"}) {
        SCOPED_TRACE(uri);
        Counting delegate;
        SocketIO::connect(uri, delegate);
        ASSERT_TRUE(pumpUntil([&] { return delegate.errors == 1; }));
        EXPECT_EQ(delegate.connects + delegate.closes, 0);
        // The delegate lives only for this round, so the client that refers to it must be gone
        // before the loop body ends.
        SocketIO::shutdown();
    }
}

TEST_F(SocketIOLifetimeTest, RecoveryOffsetIsNotPartOfTheText) {
    // With connection state recovery on, a socket.io server appends an offset string to the
    // arguments of the events it sends, and the client has to tell it from real text.
    Peer server(sioServerCommand("echo", {"--recovery"}));
    Counting delegate;
    std::vector<std::string> replies;
    SIOClient* client = SocketIO::connect(address(server.port()), delegate);
    client->on("res", [&](SIOClient*, const std::string& text) { replies.push_back(text); });
    for (const char* text : {"plain", "please-noarg", "please-object"})
        client->emit("req", text);
    ASSERT_TRUE(pumpUntil([&] { return replies.size() == 3 || delegate.errors > 0; }));
    // The second request is answered without an argument, so the offset would be the first thing
    // to read there; an empty text proves it was not taken for the reply. An object argument
    // arrives as its JSON text.
    EXPECT_EQ(replies, (std::vector<std::string>{"plain", "", "{\"a\":[1,\"x\"]}"}));
}

// wss against a local TLS server with a certificate made for the test.
class SecureSocketTest : public SocketIOLifetimeTest {
  protected:
    // Makes two pairs: one for "localhost", the name the tests connect to, and one for a name that
    // does not match it.
    void SetUp() override {
        key = dir.path() + "key.pem";
        cert = dir.path() + "cert.pem";
        otherCert = dir.path() + "other.pem";
        makeCert("localhost", key, cert);
        makeCert("elsewhere.invalid", dir.path() + "otherkey.pem", otherCert);
    }
    // Returns void because ASSERT_EQ may only be used in a function that does.
    static void makeCert(const std::string& name, const std::string& keyPath,
                         const std::string& certPath) {
        // The certificate is self-signed, so the same file can later be given to the client as its
        // CA file. The name goes into subjectAltName, where host names are matched, and -nodes
        // leaves the key without a passphrase so that a server can load it unattended.
        std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=" + name +
                          " -addext subjectAltName=DNS:" + name + " -keyout " + keyPath + " -out " +
                          certPath + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    SIOClient* connectTo(int port, Counting& delegate, const std::string& caFile) {
        return SocketIO::connect(address(port, "localhost", "wss"), delegate, caFile);
    }
    testsupport::TempDir dir;
    std::string key, cert, otherCert;
};

TEST_F(SecureSocketTest, TrustedCertificateConnectsAndEchoes) {
    Peer server(sioServerCommand("echo", {"--tls", key, cert}));
    Counting delegate;
    std::string reply;
    SIOClient* client = connectTo(server.port(), delegate, cert);
    client->on("res", [&](SIOClient*, const std::string& text) { reply = text; });
    client->emit("req", "over tls");
    // Also stops on an error, so a failed handshake shows up at once instead of after the full
    // ten-second limit.
    ASSERT_TRUE(pumpUntil([&] { return !reply.empty() || delegate.errors > 0; }));
    EXPECT_EQ(reply, "over tls");
}

TEST_F(SecureSocketTest, UntrustedOrMisnamedCertificateIsRefused) {
    Peer server(sioServerCommand("echo", {"--tls", key, cert}));
    // Not in the system store; then trusted but for another name than "localhost".
    Peer misnamed(sioServerCommand("echo", {"--tls", dir.path() + "otherkey.pem", otherCert}));
    struct Case {
        int port;
        std::string caFile;
    };
    // The second round supplies the CA file that vouches for the server, which leaves the name
    // "elsewhere.invalid" as the only ground for refusal.
    for (const Case& c : {Case{server.port(), ""}, Case{misnamed.port(), otherCert}}) {
        Counting delegate;
        connectTo(c.port, delegate, c.caFile);
        ASSERT_TRUE(pumpUntil([&] { return delegate.errors + delegate.closes > 0; }));
        EXPECT_EQ(delegate.errors, 1);
        EXPECT_EQ(delegate.connects, 0);
        // Asks for a TLS error in particular, so that a server that failed to accept connections
        // at all cannot make the test pass.
        EXPECT_NE(delegate.lastError.find("TLS"), std::string::npos) << delegate.lastError;
    }
}

}  // namespace
