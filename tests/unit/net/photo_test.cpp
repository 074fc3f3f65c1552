/*
 * Runs profile photo uploads and downloads against a local HTTP server and checks both the
 * requests sent and the results handed to the listeners. Each test signs in, scripts the server's
 * answers, starts a transfer on `io`, and pumps until the callback or request it waits for has
 * come. A downloaded picture passes through a reply handler and then a background decode, so its
 * result arrives only while the main thread is being pumped. Photo calls made before the SIGNUP
 * reply are ignored, so signing in has to come first.
 */
#include <iterator>
#include <map>

#include "EngineFixture.h"
#include "PumpUntil.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

class PhotoTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine is restarted with the port of the local server, which is already known
        // because the member is constructed before `SetUp` runs.
        restart([this](NetSettings& s) { s.serverPort = std::to_string(server.port()); });
    }

    // Signed in as `userId`.
    void signInAs(const std::string& userId) {
        // The order matters: the login call comes first, then the connection, then the SIGNUP
        // reply that supplies the user id. Photo requests are accepted only after that last step.
        io->connectAsFB("Ann", "-", "t", "fb");
        client()->injectConnect();
        reply("{\"en\":\"SIGNUP\",\"data\":{\"_id\":\"" + userId + "\"}}");
    }

    static std::string png(int width, int height) {
        engine::Image image;
        image.initWithColor(width, height, engine::Color4B(10, 20, 30, 255));
        const auto bytes = image.encodePng();
        return std::string(bytes.begin(), bytes.end());
    }

    LoopbackHttpServer server;
};

TEST_F(PhotoTest, UploadIsFormEncodedSoTheExactPictureArrives) {
    signInAs("me+1");
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + "upload.bin";
    // These bytes encode to Base64 holding "+", "/" and "=".
    ASSERT_TRUE(engine::FileUtils::getInstance().writeFileAtomically(path, {0xfb, 0xff, 0xbf, 0}));
    std::vector<std::pair<int, std::string>> uploaded;
    io->photoUploadedListener = [&](int code, std::string id) { uploaded.emplace_back(code, id); };
    io->setProfilePhoto(path);
    // A file that can't be read still sends a request, with an empty `av`, and still reports to
    // the listener, so two results are awaited.
    io->setProfilePhoto(path + ".missing");
    ASSERT_TRUE(pumpUntil([&] { return uploaded.size() == 2; }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/uploads/");
    // The bytes fb ff bf give "+/+/" and the single 00 gives "AA==". In a form body a bare "+"
    // means a space, so it travels as %2B, both in the picture and in the id "me+1".
    EXPECT_EQ(requests[0].body, "id=me%2B1&av=%2B%2F%2B%2FAA%3D%3D");
    EXPECT_EQ(requests[1].body, "id=me%2B1&av=");
    // The server answers 404 here: upload results are reported as 0 all the same.
    EXPECT_EQ(uploaded[0], (std::pair<int, std::string>{0, "me+1"}));
}

// No upload is asked for here; the SIGNUP reply of a guest login starts it by itself.
TEST_F(PhotoTest, GuestSignupUploadsTheStoredPicture) {
    io->connectAsGuest("G", "-");
    client()->injectConnect();
    reply(R"({"en":"SIGNUP","data":{"_id":"g1"}})");
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(server.requests()[0].target, "/uploads/");
    // `rfind` with position 0 tests for a prefix, so the picture's content is left open.
    EXPECT_EQ(server.requests()[0].body.rfind("id=g1&av=", 0), 0u);
}

TEST_F(PhotoTest, DownloadHandsTheCallerATextureOrTheReason) {
    using Failure = SEngineIO::PhotoFailure;
    signInAs("me");
    server.answer("/u7.png", 200, png(4, 3));
    // 2048 pixels a side is the largest size accepted. The pictures of 2049 below exceed it by
    // one, once in width and once in height.
    server.answer("/edge.png", 200, png(2048, 2));
    // The id "a b/c" must be escaped as a whole. A raw slash would split it into two path segments
    // and miss this answer.
    server.answer("/a%20b%2Fc.png", 200, png(1, 1));
    server.answer("/bad.png", 200, "not a picture");
    server.answer("/wide.png", 200, png(2049, 1));
    server.answer("/tall.png", 200, png(1, 2049));
    server.answer("/down.png", 503, "busy");
    // "/gone.png" is unknown to the server: 404.
    struct Seen {
        int code;
        SEngineIO::PhotoTexture texture;
        Failure failure;
    };
    std::map<std::string, Seen> seen;
    io->photoDownloadedListener = [&](int code, std::string id, SEngineIO::PhotoTexture texture,
                                      Failure failure) {
        // Each id may be reported only once; a second callback would otherwise overwrite the first
        // unnoticed.
        EXPECT_EQ(seen.count(id), 0u) << id;
        seen[id] = {code, texture, failure};
    };
    const char* ids[] = {"u7", "edge", "a b/c", "bad", "wide", "tall", "down", "gone"};
    // All eight downloads are under way together, so results are stored by id and their order of
    // arrival doesn't matter.
    for (const char* id : ids)
        io->downloadProfilePhotoOf(id);
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == std::size(ids); }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), std::size(ids));
    EXPECT_EQ(requests[0].target, "/u7.png");
    EXPECT_EQ(requests[0].method, "GET");

    ASSERT_TRUE(seen["u7"].texture);
    EXPECT_EQ(seen["u7"].code, 0);
    EXPECT_EQ(seen["u7"].failure, Failure::None);
    EXPECT_EQ(seen["u7"].texture->getPixelsWide(), 4);
    EXPECT_EQ(seen["u7"].texture->getReferenceCount(), 1u) << "the listener's copy is the only";
    ASSERT_TRUE(seen["edge"].texture) << "2048 a side is still taken";
    EXPECT_EQ(seen["a b/c"].code, 0) << "the id travels as one path segment";
    const std::pair<const char*, Failure> failures[] = {{"bad", Failure::Refused},
                                                        {"wide", Failure::Refused},
                                                        {"tall", Failure::Refused},
                                                        {"down", Failure::Network},
                                                        {"gone", Failure::NotFound}};
    // The code is 1 for each kind of failure; only the `Failure` value tells them apart. A body
    // that can't be decoded or is too large is Refused, a 404 is NotFound, and a 503 counts as
    // Network just like a broken connection.
    for (const auto& [id, failure] : failures) {
        EXPECT_EQ(seen[id].code, 1) << id;
        EXPECT_EQ(seen[id].failure, failure) << id;
        EXPECT_FALSE(seen[id].texture) << id;
    }

    restart([](NetSettings& s) { s.serverPort = "1"; });  // nothing listens: a transport failure
    // Without this, the second result for "u7" would trip the duplicate check in the listener.
    seen.clear();
    io->downloadProfilePhotoOf("u7");
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen["u7"].code, 1);
    EXPECT_EQ(seen["u7"].failure, Failure::Network);
}

TEST_F(PhotoTest, PicturesAreDecodedOffTheMainThread) {
    signInAs("me");
    int calls = 0;
    io->photoDownloadedListener = [&](int, std::string, SEngineIO::PhotoTexture, auto) { ++calls; };
    engine::network::HttpResponse response;
    response.succeeded = true;
    response.responseCode = 200;
    const std::string picture = png(8, 8);
    response.body.assign(picture.begin(), picture.end());
    // Calling the reply handler directly, with nothing pumped afterwards, separates the two
    // stages: a picture decoded in place would already have raised `calls` on the next line.
    io->onPhotoDownloaded(nullptr, response, "u7");
    EXPECT_EQ(calls, 0) << "the reply handler only hands the bytes over";
    ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
}

TEST_F(PhotoTest, ADecodeOutlivingTheEngineReachesNoOne) {
    signInAs("me");
    bool called = false;
    io->photoDownloadedListener = [&](int, std::string, SEngineIO::PhotoTexture, auto) {
        called = true;
    };
    engine::network::HttpResponse response;
    response.succeeded = true;
    // A large picture gives the decode enough work to be still pending when the engine is
    // destroyed.
    const std::string picture = png(1024, 1024);
    response.body.assign(picture.begin(), picture.end());
    io->onPhotoDownloaded(nullptr, response, "u7");
    SEngineIO::destroyInstance();
    // The old pointer is dead, so `io` is fetched again. The new engine knows neither the sign-in
    // nor the listener of the old one, and both are set up anew.
    io = SEngineIO::getInstance();
    signInAs("me");
    bool after = false;
    server.answer("/next.png", 200, png(1, 1));
    io->photoDownloadedListener = [&](int, std::string, SEngineIO::PhotoTexture, auto) {
        after = true;
    };
    io->downloadProfilePhotoOf("next");
    // Decodes finish in order: once the next one is in, the first one is done too.
    ASSERT_TRUE(pumpUntil([&] { return after; }));
    EXPECT_FALSE(called);
}

TEST_F(PhotoTest, NothingIsRequestedUnlessSignedUp) {
    io->connectAsFB("Ann", "-", "t", "fb");  // state 1
    io->downloadProfilePhotoOf("u7");
    io->setProfilePhoto("/nonexistent");
    // A signed-in request afterwards proves the queue ran; only it reaches the server.
    client()->injectConnect();
    reply(R"({"en":"SIGNUP","data":{"_id":"me"}})");
    bool done = false;
    io->photoDownloadedListener = [&](int, std::string, SEngineIO::PhotoTexture, auto) {
        done = true;
    };
    io->downloadProfilePhotoOf("after");
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    // Exactly one request shows that the two early calls were dropped for good, not held back and
    // sent after sign-up.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/after.png");
}

}  // namespace
