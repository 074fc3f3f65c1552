// The Facebook login through the desktop plug-in against a local graph endpoint, up to the
// sign-up connection the controller opens.

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <rapidjson/document.h>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "engine/base/Director.h"
#include "engine/services/HttpClient.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"
#include "net/SEngineIO.h"
#include "platform/desktop/DesktopFacebook.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/unit/app/AppTestSupport.h"

namespace {

// Runs a Facebook login from the plug-in to the sign-up connection, with a local HTTP server as
// the graph and fake sockets as the game server. A login asks the graph for the player's id and
// name; the controller, as the plug-in's listener, stores them and, depending on the current
// scene, opens a connection through SEngineIO. The answers come back over several frames, so the
// tests wait with runFramesUntil before they check anything. The session file in the data folder
// carries the login from one plug-in to the next.
class FacebookFlowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildSettings::reset();
        // Has to follow the reset, which would wipe it, and come before any login, so that the
        // request goes to the local server.
        BuildSettings::set("graphAddress", graph.address());
        controller->startNetwork();
        restartPlugin();
        FacebookPlugin::setListener(controller);
    }
    // A new plug-in on the same data folder, as in the next run of the game.
    void restartPlugin() {
        // The installed plug-in is replaced by a fresh one that shares only the session file with
        // it, so whatever survives must have come from that file.
        FacebookPlugin::install(std::make_unique<DesktopFacebook>(sessionFile()));
    }
    std::string sessionFile() const { return folder + "/facebook_session"; }
    void TearDown() override {
        // The plug-in goes first, then the listener, so neither is left registered once the
        // controller is torn down.
        FacebookPlugin::install(nullptr);
        FacebookPlugin::setListener(nullptr);
        SEngineIO::destroyInstance();  // its client goes with the fake sockets
        engine::Director::getInstance()->reset();
        BuildSettings::reset();
        AppTest::TearDown();
    }

    void login() { FacebookPlugin::login(GameController::facebookReadPermissions()); }

    // Declared before `graph`, whose handler reads it, so it outlives the server. The handler
    // reads it at each request, so a test can change it after SetUp.
    std::string graphReply = R"({"id":"100000000000001","name":"Desktop Player"})";
    LoopbackHttpServer graph{[this](const LoopbackHttpServer::Request& request) {
        // A request with a different token, or with none, gets a 401, which stands for a session
        // the graph no longer accepts.
        if (request.target.find("access_token=desktop-token") == std::string::npos)
            return LoopbackHttpServer::Reply{401, R"({"error":{"message":"bad token"}})"};
        return LoopbackHttpServer::Reply{200, graphReply};
    }};
    // last() stays null until a connection is opened, so the tests use it both to wait for the
    // sign-up and to prove that none happened.
    engine::network::FakeSocketIO sockets;
};

TEST_F(FacebookFlowTest, ALoginOnTheLoginScreenAsksTheGraphAndSignsUpWithItsAnswer) {
    controller->currentScene = GameController::kLoginMode;
    // Facts that become known after start-up still reach the sign-up.
    controller->countryCode = "IN";
    controller->pushUserId = "push-1";
    controller->setIntegerForKey("isConsent", 1);
    login();
    // Must hold before the checks go on, because they use last() without testing it again.
    ASSERT_TRUE(runFramesUntil([&] { return sockets.last() != nullptr; }));

    ASSERT_EQ(graph.requests().size(), 1u);
    EXPECT_EQ(graph.requests()[0].method, "GET");
    // The comma between the fields is sent as %2C, since the query values are URL-encoded.
    EXPECT_EQ(graph.requests()[0].target, "/me?access_token=desktop-token&fields=id%2Cname");
    EXPECT_EQ(storedText("facebookName"), "Desktop Player");
    EXPECT_EQ(storedText("facebookID"), "100000000000001");
    SEngineIO* io = SEngineIO::getInstance();
    EXPECT_FALSE(io->isGuestLogin);
    EXPECT_EQ(io->loginUserName, "Desktop Player");
    // The graph is asked for id and name only, so a dash fills the place of the email.
    EXPECT_EQ(io->loginEmail, "-");
    EXPECT_EQ(io->loginToken, "desktop-token");
    EXPECT_EQ(io->loginFacebookId, "100000000000001");
    EXPECT_EQ(sockets.last()->getUri().rfind("ws://127.0.0.1:8007", 0), 0u);

    // Nothing is sent before the socket is connected; connecting must send exactly one message,
    // the sign-up.
    sockets.last()->injectConnect();
    ASSERT_EQ(sockets.last()->emitted().size(), 1u);
    rapidjson::Document request;
    // The message is encrypted on the wire, so it is decrypted with the same SEngineIO before it
    // is parsed.
    request.Parse(io->decryptServerString(sockets.last()->emitted()[0].second).c_str());
    ASSERT_TRUE(request.IsObject());
    const rapidjson::Value& data = request["data"];
    EXPECT_STREQ(data["ak"].GetString(), BuildSettings::appKey().c_str());
    EXPECT_STREQ(data["country_code"].GetString(), "IN");
    EXPECT_STREQ(data["pushid"].GetString(), "push-1");
    EXPECT_STREQ(data["isConsent"].GetString(), "1");
    // The device id travels only as a hash, so it is compared with the hash of what the host
    // reports.
    EXPECT_EQ(data["dids"].GetString(), io->encryptHash256(controller->getExtras()->getUniqueID()));
    EXPECT_EQ(data["vno"].GetString(), controller->getExtras()->getVersion());
}

TEST_F(FacebookFlowTest, AReplyWithoutANameKeepsTheStoredName) {
    controller->setStringForKey("facebookName", "Asha");
    // Holds an id but no name: the id must be stored, while the name saved earlier is kept and
    // also used for the login.
    graphReply = R"({"id":"555"})";
    controller->currentScene = GameController::kLobby;
    login();
    ASSERT_TRUE(runFramesUntil([&] { return sockets.last() != nullptr; }));
    EXPECT_EQ(storedText("facebookName"), "Asha");
    EXPECT_EQ(storedText("facebookID"), "555");
    EXPECT_EQ(SEngineIO::getInstance()->loginUserName, "Asha");
}

TEST_F(FacebookFlowTest, AReplyWhileTheTableShowsIsStoredWithoutConnecting) {
    controller->currentScene = GameController::kTable;
    login();
    // No socket is expected here, so the stored id is the sign that the reply has arrived.
    ASSERT_TRUE(runFramesUntil([&] { return isStored("facebookID"); }));
    EXPECT_EQ(storedText("facebookName"), "Desktop Player");
    // Gives a late callback five more chances to open a connection, so that the null below does
    // not just mean it was checked too early.
    for (int frame = 0; frame < 5; ++frame)
        engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(sockets.last(), nullptr);
}
TEST_F(FacebookFlowTest, ACancelledOrRefusedLoginForgetsTheLoginAndShowsTheLoginScreen) {
    struct Case {
        const char* setting;
        const char* value;
        size_t graphRequests;
    };
    // A cancel asks nothing; a token the graph refuses ends the session after one request.
    for (const Case& c :
         {Case{"facebookCancelLogin", "true", 0}, Case{"facebookToken", "stale-token", 1}}) {
        SCOPED_TRACE(c.setting);
        // Clears the setting of the previous case, which also clears the graph address, so that is
        // set again.
        BuildSettings::reset();
        BuildSettings::set("graphAddress", graph.address());
        BuildSettings::set(c.setting, c.value);
        // The server keeps its requests across both cases, so each case counts only those added
        // since here.
        const size_t before = graph.requests().size();
        // Starts from a remembered Facebook login in the lobby, so the emptied value and the move
        // to the login screen are real changes.
        controller->setStringForKey("connectAs", "Fb");
        controller->currentScene = GameController::kLobby;
        login();
        ASSERT_TRUE(
            runFramesUntil([&] { return controller->currentScene == GameController::kLoginMode; }));
        for (int frame = 0; frame < 5; ++frame)
            engine::MainThreadQueue::instance().drain();
        EXPECT_EQ(storedText("connectAs"), "");
        EXPECT_EQ(controller->previousScene, GameController::kLobby);
        EXPECT_FALSE(FacebookPlugin::isLoggedIn());
        // The first check covers the plug-in in memory; after the restart the same check covers
        // the session file.
        restartPlugin();
        EXPECT_FALSE(FacebookPlugin::isLoggedIn()) << "nothing kept for the next run";
        EXPECT_EQ(graph.requests().size() - before, c.graphRequests);
        EXPECT_EQ(sockets.last(), nullptr);
    }
}

TEST_F(FacebookFlowTest, TheLoginOutlivesARestartInAnOwnerOnlyFileUntilALogout) {
    controller->currentScene = GameController::kTable;  // stores the reply, connects nothing
    login();
    ASSERT_TRUE(runFramesUntil([&] { return isStored("facebookID"); }));
    restartPlugin();
    EXPECT_TRUE(FacebookPlugin::isLoggedIn());
    EXPECT_EQ(FacebookPlugin::getAccessToken(), "desktop-token");
    struct stat info {};
    ASSERT_EQ(stat(sessionFile().c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets the owner read and
    // write and gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    FacebookPlugin::logout();
    // Without this restart the checks would show only that the running plug-in forgot the login,
    // not that the file did.
    restartPlugin();
    EXPECT_FALSE(FacebookPlugin::isLoggedIn());
    EXPECT_EQ(FacebookPlugin::getAccessToken(), "");
}

}  // namespace
