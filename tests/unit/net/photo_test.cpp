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
        restart([this](NetSettings& s) { s.serverPort = std::to_string(server.port()); });
    }

    // Signed in as `userId`.
    void signInAs(const std::string& userId) {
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
    io->setProfilePhoto(path + ".missing");
    ASSERT_TRUE(pumpUntil([&] { return uploaded.size() == 2; }));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/uploads/");
    EXPECT_EQ(requests[0].body, "id=me%2B1&av=%2B%2F%2B%2FAA%3D%3D");
    EXPECT_EQ(requests[1].body, "id=me%2B1&av=");
    // The server answers 404 here: upload results are reported as 0 all the same.
    EXPECT_EQ(uploaded[0], (std::pair<int, std::string>{0, "me+1"}));
}

TEST_F(PhotoTest, GuestSignupUploadsTheStoredPicture) {
    io->connectAsGuest("G", "-");
    client()->injectConnect();
    reply(R"({"en":"SIGNUP","data":{"_id":"g1"}})");
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(server.requests()[0].target, "/uploads/");
    EXPECT_EQ(server.requests()[0].body.rfind("id=g1&av=", 0), 0u);
}

TEST_F(PhotoTest, DownloadByUserIdHandsOverATexture) {
    signInAs("me");
    server.answer("/u7.png", 200, png(4, 3));
    server.answer("/bad.png", 200, "not a picture");
    server.answer("/a%20b%2Fc.png", 200, png(1, 1));
    struct Seen {
        int code;
        std::string id;
        engine::Texture2D* texture;
    };
    std::vector<Seen> seen;
    io->photoDownloadedListener = [&](int code, std::string id, engine::Texture2D* texture) {
        seen.push_back({code, id, texture});
    };
    io->downloadProfilePhotoOf("u7");
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0].code, 0);
    EXPECT_EQ(seen[0].id, "u7");
    ASSERT_NE(seen[0].texture, nullptr);
    EXPECT_EQ(seen[0].texture->getPixelsWide(), 4);
    EXPECT_EQ(io->lastPhotoTexture, seen[0].texture);

    io->downloadProfilePhotoOf("bad");
    io->downloadProfilePhotoOf("a b/c");
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen[1].code, 1);
    EXPECT_EQ(seen[1].texture, nullptr);
    EXPECT_EQ(seen[2].code, 0) << "the id travels as one path segment";
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/u7.png");
    EXPECT_EQ(requests[0].method, "GET");

    restart([](NetSettings& s) { s.serverPort = "1"; });  // nothing listens: a transport failure
    io->downloadProfilePhotoOf("u7");
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 4; }));
    EXPECT_EQ(seen[3].code, 1);
    EXPECT_EQ(io->lastPhotoTexture, nullptr);
}

TEST_F(PhotoTest, NothingIsRequestedUnlessSignedUp) {
    io->connectAsFB("Ann", "-", "t", "fb");  // state 1
    io->downloadProfilePhotoOf("u7");
    io->setProfilePhoto("/nonexistent");
    // A signed-in request afterwards proves the queue ran; only it reaches the server.
    client()->injectConnect();
    reply(R"({"en":"SIGNUP","data":{"_id":"me"}})");
    bool done = false;
    io->photoDownloadedListener = [&](int, std::string, engine::Texture2D*) { done = true; };
    io->downloadProfilePhotoOf("after");
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/after.png");
}

}  // namespace
