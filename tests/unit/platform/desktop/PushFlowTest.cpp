// The desktop push plug-in: the device's push id and posted notifications.

#include <chrono>
#include <thread>

#include "app/BuildSettings.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/desktop/DesktopPush.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/unit/app/AppTestSupport.h"

namespace {

// Tests the push plug-in against a local HTTP server that records each request and answers with a
// status the test picks. Calls go in through PushPlugin and results come back to the listener on a
// later frame, so each test counts the listener's entries and runs frames until the count is
// reached. SetUp sets the server's address before it installs the plug-in and registers the
// listener; TearDown removes both before the settings are reset.
class PushFlowTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildSettings::reset();
        // The added slash checks that the address may end in one: the request path below must
        // still start with a single slash.
        BuildSettings::set("pushAddress", server.address() + "/");
        PushPlugin::install(std::make_unique<DesktopPush>());
        PushPlugin::setListener(&listener);
    }
    void TearDown() override {
        PushPlugin::install(nullptr);
        PushPlugin::setListener(nullptr);
        BuildSettings::reset();
        AppTest::TearDown();
    }
    // Keeps only the ids and the outcomes of posts; the other callbacks play no part in these
    // tests and do nothing.
    struct Listener : PushListener {
        std::vector<std::string> ids;
        std::vector<std::pair<bool, std::string>> posted;
        void onIdsAvailable(const std::string& userId, const std::string&) override {
            ids.push_back(userId);
        }
        void onSendTag(bool, const std::string&, const std::string&) override {}
        void onGetTags(bool, const std::string&) override {}
        void onPostNotification(bool ok, const std::string& reply) override {
            posted.push_back({ok, reply});
        }
        void onNotification(bool, const std::string&, const std::string&) override {}
    } listener;
    // The server's handler reads this at each request, so a test can change the answer between two
    // posts. It is declared first so that it outlives the server.
    int status = 200;
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{status, R"({"id":"n1","recipients":1})"};
    }};
};

TEST_F(PushFlowTest, ThePushIdIsStableAndArrivesOnTheNextFrame) {
    PushPlugin::idsAvailable();
    // The answer must not arrive inside the call itself, so a caller can finish its own work
    // before the listener runs.
    EXPECT_TRUE(listener.ids.empty());
    ASSERT_TRUE(runFramesUntil([&] { return listener.ids.size() == 1; }));
    PushPlugin::idsAvailable();
    ASSERT_TRUE(runFramesUntil([&] { return listener.ids.size() == 2; }));
    EXPECT_EQ(listener.ids[0], listener.ids[1]);
    EXPECT_EQ(listener.ids[0].rfind("PUSH-", 0), 0u);
}

TEST_F(PushFlowTest, NotificationsArePostedAsJsonAndTheirOutcomeReported) {
    const std::string payload =
        R"({"contents":{"en":"Asha invites you to play 3Patti"},"include_player_ids":["PUSH-1"],"data":{}})";
    PushPlugin::postNotification(payload);
    ASSERT_TRUE(runFramesUntil([&] { return listener.posted.size() == 1; }));
    ASSERT_EQ(server.requests().size(), 1u);
    const LoopbackHttpServer::Request request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/push/notifications");
    // The payload has to go out byte for byte, neither parsed nor rebuilt.
    EXPECT_EQ(request.body, payload);
    bool json = false;
    // Each header is one whole "Name: value" string, and the order is not fixed, so all of them
    // are looked at.
    for (const auto& header : request.headers)
        json |= header == "Content-Type: application/json";
    EXPECT_TRUE(json);
    EXPECT_TRUE(listener.posted[0].first);

    // The reply body stays the same and only the status changes, so the failure must be read from
    // the status.
    status = 400;
    PushPlugin::postNotification("{}");
    ASSERT_TRUE(runFramesUntil([&] { return listener.posted.size() == 2; }));
    EXPECT_FALSE(listener.posted[1].first);
}

}  // namespace
