/*
 * Runs the game inside the test process against a local devserver. startGame comes first and
 * points the settings and the store at this fixture's server and folder; signInGuest then
 * connects, waiting through pumpUntil, which drives the frames. The game's singletons outlive a
 * test, so TearDown drops the connection and closes the store.
 */
#include "tests/e2e/InProcessGame.h"

#include <thread>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "net/SEngineIO.h"

InProcessGame::InProcessGame(double serverSpeed, std::chrono::milliseconds frameSleep)
    : server("", serverSpeed), _frameSleep(frameSleep) {}

void InProcessGame::TearDown() {
    SEngineIO::destroyInstance();
    engine::UserDefault::getInstance().close();
}

void InProcessGame::startGame(const std::string& deviceId, const Settings& extraSettings) {
    // A failed ASSERT returns from this function only; the calling test goes on unless it checks
    // for a fatal failure.
    ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
    BuildSettings::reset();
    BuildSettings::set("gameServerHost", "127.0.0.1");
    BuildSettings::set("gameServerPort", std::to_string(server.port()));
    // Applied last, so an entry with the same key replaces the host or port set above.
    for (const auto& [key, value] : extraSettings)
        BuildSettings::set(key, value);
    engine::UserDefault::getInstance().setStorePath(data.path() + "/store.sqlite");
    GameController* gc = GameController::getInstance();
    delete gc->extras;
    host = new RecordingExtras();
    host->text = deviceId;
    gc->extras = Extras::createWith(host);
    Game::installScreens();
    gc->startNetwork();
    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));
}

void InProcessGame::signInGuest(const std::string& name) {
    SEngineIO* io = SEngineIO::getInstance();
    io->connectAsGuest(name, "-");
    ASSERT_TRUE(pumpUntil([io] { return io->connectionState == 2; })) << "no sign-up answer\n"
                                                                      << server.output();
    GameController::getInstance()->setStringForKey("userID", io->myUserId);
}

// Checks `done` before each frame and once more after the deadline: with `seconds` 0 no frame runs
// and that single check decides. `each` runs just before a frame, so not on the pass that
// succeeds.
bool InProcessGame::pumpUntil(const std::function<bool()>& done, double seconds,
                              const std::function<void()>& each) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        if (each) each();
        harness.step();
        std::this_thread::sleep_for(_frameSleep);
    }
    return done();
}
