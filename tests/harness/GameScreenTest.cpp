/*
 * Puts the app's global singletons into a known state before each screen test and reads back what
 * the screens did. SetUp replaces the controller's extras with a recorder and starts the network
 * against the socket fake. Tests then query the recorder for host calls and the fake for sent
 * messages, which are decrypted on the way back.
 */
#include "tests/harness/GameScreenTest.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <utility>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "net/SEngineIO.h"

namespace harness {

// Must run inside a test: the name comes from current_test_info(), which is null elsewhere. The
// old file is removed before the path is set, so settings from an earlier run are not opened.
void useFreshStore(const std::string& prefix) {
    const std::string path = Harness::outputDir() + "/" + prefix + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".sqlite";
    std::filesystem::remove(path);
    engine::UserDefault::getInstance().setStorePath(path);
}

}  // namespace harness

GameScreenTest::GameScreenTest(std::string storePrefix, const harness::Harness::Options& options)
    : harness(options), _storePrefix(std::move(storePrefix)) {}

void GameScreenTest::SetUp() {
    BuildSettings::reset();
    BuildSettings::set("gameServerPort", "1");
    harness::useFreshStore(_storePrefix);

    GameController* controller = gc();
    delete controller->extras;
    // The controller's extras take this pointer over, so the fixture must not delete it.
    host = new RecordingExtras();
    host->text = "DEVICE1234";
    controller->extras = Extras::createWith(host);
    Game::installScreens();
    controller->startNetwork();
    controller->showConnectionError = false;
    auto* frames = engine::SpriteFrameCache::getInstance();
    // A failed assertion here makes GoogleTest skip the test body, though TearDown still runs.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));
}

void GameScreenTest::TearDown() {
    SEngineIO::destroyInstance();
    engine::UserDefault::getInstance().close();
}

bool GameScreenTest::hostCalled(const std::string& call) const {
    for (const auto& c : host->calls) {
        if (c == call) return true;
    }
    return false;
}

std::vector<GameScreenTest::SentRequest> GameScreenTest::sentRequests() const {
    std::vector<SentRequest> requests;
    if (!socket()) return requests;
    for (const auto& [event, text] : socket()->emitted()) {
        rapidjson::Document envelope;
        envelope.Parse(SEngineIO::getInstance()->decryptServerString(text).c_str());
        // IsObject comes before HasMember because RapidJSON asserts when members are asked of
        // another type; text that failed to parse is null and is skipped here.
        if (event != "req" || !envelope.IsObject() || !envelope.HasMember("en") ||
            !envelope["en"].IsString())
            continue;
        SentRequest request{envelope["en"].GetString(), ""};
        if (envelope.HasMember("data")) {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            // Writing the value anew drops whitespace, so tests compare against compact text such
            // as {"a":1}.
            envelope["data"].Accept(writer);
            request.data = buffer.GetString();
        }
        requests.push_back(std::move(request));
    }
    return requests;
}
