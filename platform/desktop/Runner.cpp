/*
 * Runs the game on the desktop from its options to its exit code. Folders, settings and the script
 * are checked first, so that a mistake there ends the run before a window opens; then come the
 * backend, the plug-ins and the game itself. Each turn of the loop steps the director and then the
 * overlay, the host extras, the screen watcher and the script, and records the time spent. After
 * the loop the frame report is logged and the services are closed.
 */
#include "platform/desktop/Runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/AppEntry.h"
#include "app/BuildSettings.h"
#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "engine/base/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/Audio.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "engine/services/SocketIO.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "platform/desktop/DesktopExtras.h"
#include "platform/desktop/DesktopFacebook.h"
#include "platform/desktop/DesktopOverlay.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DirectorScriptTarget.h"
#include "platform/desktop/FrameStats.h"
#include "platform/desktop/ScreenWatcher.h"
#include "platform/desktop/WindowLifecycle.h"

namespace {

// In seconds: the most game time that one frame may advance.
constexpr double kLongestStep = 0.25;

// Ctrl-C or a kill from ./play ends the run like closing the window, so the game shuts down.
volatile std::sig_atomic_t stopRequested = 0;
// Only sets a flag, since little else is allowed in a signal handler; the loop looks at it before
// each frame.
void askToStop(int) {
    stopRequested = 1;
}

// Paths on the command line mean the current folder, not the engine's resource search paths.
RunnerOptions withAbsolutePaths(RunnerOptions options) {
    for (std::string* path :
         {&options.configFile, &options.dataDir, &options.screenshotsDir, &options.scriptFile}) {
        // Taking an error code chooses the overload that does not throw. Empty paths stay empty,
        // as they mean that the option was not given.
        std::error_code error;
        if (!path->empty())
            *path = std::filesystem::absolute(*path, error).lexically_normal().string();
    }
    return options;
}

bool prepareFolders(const RunnerOptions& options) {
    auto& files = engine::FileUtils::getInstance();
    if (!options.dataDir.empty()) {
        if (!files.createDirectories(options.dataDir)) {
            engine::log("cannot create the data folder %s", options.dataDir.c_str());
            return false;
        }
        // Must come before the log file is opened, because the log goes into the writable folder.
        files.setWritablePath(options.dataDir);
    }
    engine::setLogFile(files.getWritablePath() + "zarnovi.log");
    if (!options.screenshotsDir.empty() && !files.createDirectories(options.screenshotsDir)) {
        engine::log("cannot create the screenshot folder %s", options.screenshotsDir.c_str());
        return false;
    }
    return true;
}

// Whole seconds for the HTTP client, never rounded down to "no time at all".
int wholeSeconds(double seconds) {
    // 2.1 seconds becomes 3, and 0.2 becomes 1 where a plain cast would give 0.
    return static_cast<int>(std::ceil(seconds));
}

bool applySettings(const RunnerOptions& options) {
    // A settings file that was asked for but is missing stops the run, rather than leaving it on
    // the defaults unnoticed.
    if (!options.configFile.empty() &&
        !engine::FileUtils::getInstance().isFileExist(options.configFile)) {
        engine::log("settings file %s not found", options.configFile.c_str());
        return false;
    }
    BuildSettings::load(std::string(ZARNOVI_CONFIG_DIR) + "/defaults.json", options.configFile);
    // Comes after loading, so the server from the command line wins over the files.
    if (!options.server.empty()) BuildSettings::overrideServer(options.server);
    auto* http = engine::network::HttpClient::getInstance();
    http->setTimeoutForConnect(wholeSeconds(BuildSettings::httpConnectTimeoutSeconds()));
    http->setTimeoutForRead(wholeSeconds(BuildSettings::httpTotalTimeoutSeconds()));
    engine::network::SIOConnectOptions socketOptions =
        engine::network::SocketIO::getDefaultOptions();
    // Any value other than "EIO3" selects EIO4.
    socketOptions.protocol = BuildSettings::socketProtocol() == "EIO3"
                                 ? engine::network::SIOProtocol::EIO3
                                 : engine::network::SIOProtocol::EIO4;
    engine::network::SocketIO::setDefaultOptions(socketOptions);
    engine::log("game server %s:%s", BuildSettings::gameServerHost().c_str(),
                BuildSettings::gameServerPort().c_str());
    return true;
}

// A window that cannot be opened leads to a headless run instead of a failure, so callers must ask
// the backend, not the options, which kind they got.
std::unique_ptr<engine::RenderBackend> makeBackend(bool headless) {
    if (!headless) {
        if (auto window = engine::createWindowBackend("Zarnovi", AppEntry::kDesignWidth,
                                                      AppEntry::kDesignHeight, true))
            return window;
        engine::log("no window could be opened; running headless");
    }
    return engine::createHeadlessBackend(AppEntry::kDesignWidth, AppEntry::kDesignHeight);
}

void shutDown() {
    // The director goes first, so the scenes are released while the services they may use still
    // exist. The log file is closed last, so the steps before it can still write to it.
    engine::Director::getInstance()->reset();
    engine::network::SocketIO::shutdown();
    engine::network::HttpClient::destroyInstance();
    engine::Audio::getInstance().end();
    engine::UserDefault::getInstance().close();
    FacebookPlugin::install(nullptr);
    PushPlugin::install(nullptr);
    engine::setLogFile("");
}

}  // namespace

// Returns 1 when a folder cannot be prepared, 2 for missing settings or a missing or faulty
// script, and 0 after a run, however that run ended.
int runGame(const RunnerOptions& given) {
    const RunnerOptions options = withAbsolutePaths(given);
    if (!prepareFolders(options)) return 1;
    if (!applySettings(options)) return 2;

    std::optional<ScriptPlayer> script;
    if (!options.scriptFile.empty()) {
        std::string error;
        const std::string text =
            engine::FileUtils::getInstance().getStringFromFile(options.scriptFile);
        // A missing file and an empty one both read as empty text; only the missing one is refused
        // here, and the empty one goes on to the parser.
        if (text.empty() && !engine::FileUtils::getInstance().isFileExist(options.scriptFile)) {
            engine::log("script %s not found", options.scriptFile.c_str());
            return 2;
        }
        script = ScriptPlayer::parse(text, error);
        if (!script) {
            engine::log("script %s, %s", options.scriptFile.c_str(), error.c_str());
            return 2;
        }
    }

    auto backend = makeBackend(options.headless);
    // Read before the backend is moved into the director, after which this pointer is null.
    const bool headless = backend->isHeadless();
    engine::Director* director = engine::Director::getInstance();
    director->setRenderBackend(std::move(backend));
    director->setDrawsEachStep(!options.noDraw);
    if (!headless) {
        engine::Audio::getInstance().setBackend(engine::createSdlMixerAudioBackend());
        watchWindowLifecycle();
    }

    // The plug-ins are installed before the game starts, so its first calls already find them.
    useDesktopExtras();
    FacebookPlugin::install(std::make_unique<DesktopFacebook>(
        engine::FileUtils::getInstance().getWritablePath() + "facebook_session"));
    PushPlugin::install(std::make_unique<DesktopPush>());
    Game::start();

    DesktopOverlay overlay;
    if (DesktopExtras* host = DesktopExtras::current()) host->setOverlay(&overlay);
    std::optional<ScreenWatcher> watcher;
    if (!options.screenshotsDir.empty()) watcher.emplace(options.screenshotsDir);
    // Without a screenshot folder, the script's pictures and dumps go into the writable folder.
    const std::string shotsDir = options.screenshotsDir.empty()
                                     ? engine::FileUtils::getInstance().getWritablePath()
                                     : options.screenshotsDir;
    DirectorScriptTarget scriptTarget(shotsDir);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto last = started;
    const auto frame = std::chrono::duration<double>(director->getAnimationInterval());
    FrameStats frames;
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    while (!stopRequested && director->pumpEvents() && !director->isEnding()) {
        const auto now = Clock::now();
        // A frame counts for the screen that was showing when it began.
        const int screen = GameController::getInstance()->currentScene;
        // A stalled process (a debugger, a suspended terminal) must not fast-forward the game.
        const double dt = std::min(kLongestStep, std::chrono::duration<double>(now - last).count());
        last = now;
        director->step(static_cast<float>(dt));
        // Follows the step, which may have replaced the running scene; the overlay then moves over
        // in the same frame.
        overlay.attachTo(director->getRunningScene());
        overlay.update(static_cast<float>(dt));
        if (DesktopExtras* host = DesktopExtras::current()) host->update(dt);
        const double elapsed = std::chrono::duration<double>(now - started).count();
        if (watcher) watcher->afterFrame(elapsed);
        // The script acts after the step, so it sees the screen as this frame left it, and the
        // game reacts to its input from the next step on.
        if (script) script->update(dt, scriptTarget);
        // Covers the watcher's and the script's work as well as the step, but not the sleep below.
        const double spent = std::chrono::duration<double, std::milli>(Clock::now() - now).count();
        frames.record(screen, spent);
        const int shownNext = GameController::getInstance()->currentScene;
        // A frame that begins on screen 3 and ends on screen 5 counts among the frames of 3 and as
        // a build time of 5.
        if (shownNext != screen) frames.recordBuild(shownNext, spent);
        // Zero or less means no time limit.
        if (options.exitAfterSeconds > 0 && elapsed >= options.exitAfterSeconds) break;
        if (script && script->quitAsked()) break;
        // Measured from the frame's start, so the work is part of the interval: with 16 ms a frame
        // and 5 ms of work it sleeps about 11 ms, and a frame that took longer does not sleep.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frame));
    }
    // The overlay is local to this function, so the host must let go of it before it is destroyed.
    if (DesktopExtras* host = DesktopExtras::current()) host->setOverlay(nullptr);
    if (!headless) unwatchWindowLifecycle();
    // Logged before shutDown, which closes the log file.
    for (const std::string& line : frames.report())
        engine::log("%s", line.c_str());
    shutDown();
    return 0;
}
