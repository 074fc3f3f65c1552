/*
 * Runs HttpClient against a local Python server started for each test. A request is sent, its
 * reply waits in the main-thread queue, and the callback runs when the test pumps that queue. The
 * tests cover what a reply carries, how failures and limits show up in it, delivery order, and
 * which replies are dropped by detaching or shutting down.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestSupport.h"
#include "engine/services/HttpClient.h"
#include "engine/services/MainThreadQueue.h"

using engine::network::HttpClient;
using engine::network::HttpRequest;
using engine::network::HttpResponse;
using testsupport::pumpFor;
using testsupport::pumpUntil;

namespace {

// Uses the source folder named by ZARNOVI_SOURCE_DIR, or the working folder when it is unset.
std::vector<std::string> serverCommand() {
    const char* root = std::getenv("ZARNOVI_SOURCE_DIR");
    return {"python3",
            std::string(root ? root : ".") + "/tests/unit/engine-services/httpserver.py"};
}

class HttpClientTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The client goes first, so that it cannot queue another reply after the queue is cleared.
        HttpClient::destroyInstance();
        engine::MainThreadQueue::instance().clear();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.port()) + path;
    }
    // Sends and waits for the one reply on the main thread.
    HttpResponse exchange(HttpRequest request) {
        bool done = false;
        HttpResponse result;
        request.callback = [&](HttpClient*, HttpResponse& r) {
            result = r;
            done = true;
        };
        HttpClient::getInstance()->send(std::move(request));
        // Pumping is what lets the callback run; the limit of 20000 turns a lost reply into a
        // failure instead of a hang.
        EXPECT_TRUE(pumpUntil([&] { return done; }, 20000));
        return result;
    }
    testsupport::Peer server{serverCommand()};
};

HttpRequest get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

}  // namespace

TEST_F(HttpClientTest, GetCarriesTagUserDataAndHeaders) {
    // Only its address matters: the pointer has to come back unchanged.
    int owner = 7;
    HttpRequest request = get(url("/header"));
    request.tag = "photo";
    request.userData = &owner;
    request.headers = {"X-Token: abc"};
    HttpResponse r = exchange(request);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.responseCode, 200);
    EXPECT_EQ(r.bodyText(), "abc");
    EXPECT_EQ(r.tag, "photo");
    EXPECT_EQ(r.userData, &owner);
    EXPECT_TRUE(r.errorText.empty());
}

TEST_F(HttpClientTest, PostSendsAFormBodyByDefault) {
    HttpRequest request;
    request.type = HttpRequest::Type::Post;
    request.url = url("/uploads/");
    // The body must arrive exactly as given: the +, / and = signs are not to be escaped.
    request.body = "id=5&av=iVBORw0KGgo+/=";
    HttpResponse r = exchange(request);
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.bodyText(), "application/x-www-form-urlencoded|id=5&av=iVBORw0KGgo+/=");

    // A Content-Type from the caller replaces the form default. exchange() takes its request by
    // value, so the same object can be changed and sent again.
    request.headers = {"Content-Type: application/json"};
    request.body = "{}";
    EXPECT_EQ(exchange(request).bodyText(), "application/json|{}");
}

TEST_F(HttpClientTest, FailuresAreReportedNotDelivered) {
    HttpResponse missing = exchange(get(url("/nothing.png")));
    EXPECT_FALSE(missing.succeeded);
    // An HTTP error is a failure that still carries the server's code and body, whereas the
    // refused connection below has code 0.
    EXPECT_EQ(missing.responseCode, 404);
    EXPECT_EQ(missing.errorText, "HTTP 404");
    EXPECT_EQ(missing.bodyText(), "no such thing");

    // Read before the kill, so that the next request goes to a port where the server no longer
    // listens.
    int port = server.port();
    server.kill();
    HttpResponse refused = exchange(get("http://127.0.0.1:" + std::to_string(port) + "/hello"));
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.responseCode, 0);
    EXPECT_FALSE(refused.errorText.empty());

    for (const char* bad : {"", "not a url", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        SCOPED_TRACE(bad);
        HttpResponse r = exchange(get(bad));
        EXPECT_FALSE(r.succeeded);
        EXPECT_FALSE(r.errorText.empty());
        EXPECT_TRUE(r.body.empty());
    }
}

TEST_F(HttpClientTest, TotalTimeoutEndsASlowReply) {
    HttpClient::getInstance()->setTimeoutForRead(1);
    HttpResponse r = exchange(get(url("/slow")));
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(r.responseCode, 0);
    EXPECT_NE(r.errorText.find("timed out"), std::string::npos) << r.errorText;
}

TEST_F(HttpClientTest, LargeBodyArrivesWholeAndTheLimitHolds) {
    HttpResponse r = exchange(get(url("/big")));
    ASSERT_TRUE(r.succeeded);
    ASSERT_EQ(r.body.size(), 5u * 1024 * 1024);
    bool intact = true;
    // The pattern repeats every 251 bytes, a prime, so a lost or swapped block of a power-of-two
    // size would break it. One flag stands in for five million separate checks.
    for (size_t i = 0; i < r.body.size(); ++i)
        intact = intact && r.body[i] == i % 251;
    EXPECT_TRUE(intact);

    HttpClient::getInstance()->setMaxBodyBytes(1024 * 1024);
    HttpResponse limited = exchange(get(url("/big")));
    EXPECT_FALSE(limited.succeeded);
    EXPECT_TRUE(limited.body.empty());
    EXPECT_NE(limited.errorText.find("larger than"), std::string::npos);
}

TEST_F(HttpClientTest, CallbacksArriveOnTheMainThreadInOrder) {
    std::vector<std::string> order;
    auto* client = HttpClient::getInstance();
    for (const char* path : {"/hello", "/nothing", "/hello"}) {
        HttpRequest request = get(url(path));
        request.tag = path;
        request.callback = [&](HttpClient* c, HttpResponse& r) {
            EXPECT_EQ(c, client);
            order.push_back(r.tag);
        };
        client->send(std::move(request));
    }
    EXPECT_TRUE(order.empty());  // nothing runs outside the queue's drain
    ASSERT_TRUE(pumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"/hello", "/nothing", "/hello"}));
}

TEST_F(HttpClientTest, DetachedAndShutDownRequestsReachNobody) {
    auto* client = HttpClient::getInstance();
    int delivered = 0;
    HttpRequest request = get(url("/hello"));
    request.callback = [&](HttpClient*, HttpResponse&) { ++delivered; };
    auto detached = client->send(request);
    client->detach(detached);
    auto kept = client->send(request);
    EXPECT_NE(kept, detached);
    // The count is checked again at 1 further down, so a late reply to the detached request would
    // show.
    ASSERT_TRUE(pumpUntil([&] { return delivered == 1; }));
    client->detach(kept);  // after delivery: harmless

    // A reply already waiting in the main-thread queue is dropped by shutdown too.
    client->send(request);
    auto& queue = engine::MainThreadQueue::instance();
    // Polls without draining, for ten thousand sleeps of a millisecond at most, because the reply
    // has to be sitting in the queue when the client is destroyed.
    for (int i = 0; i < 10000 && queue.pending() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(queue.pending(), 0u);
    HttpClient::destroyInstance();
    pumpFor(100);
    EXPECT_EQ(delivered, 1);

    HttpClient* fresh = HttpClient::getInstance();
    fresh->shutdown();
    // After shutdown() the request is refused, and send() returns 0 in place of an id.
    EXPECT_EQ(fresh->send(request), 0u);
    pumpFor(50);
    EXPECT_EQ(delivered, 1);
}
