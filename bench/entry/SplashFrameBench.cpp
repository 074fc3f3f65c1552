// How long the entry screens hold a frame, from the splash to the lobby as a new guest: the
// splash loads one file a frame, leaves and builds the login-mode screen (whose blurred
// backdrop follows over a few frames), the guest confirmation leads to the guest profile
// screen, and the sign-up reply opens the lobby. Each iteration is one whole run on the
// headless renderer with fresh caches; the counters are the longest frames in milliseconds.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <algorithm>

#include "app/GameController.h"
#include "bench/support/HeadlessBench.h"
#include "engine/base/Director.h"
#include "game/Game.h"
#include "screens/entry/MenuProfile.h"
#include "screens/entry/MenuSplash.h"

namespace {

using bench::Clock;
using bench::kStep;
using bench::millisecondsSince;
constexpr int kSettleFrames = 90;  // 1.5 s: long enough for every deferred piece of work

double stepMilliseconds(engine::Director* director) {
    const auto start = Clock::now();
    director->step(kStep);
    return millisecondsSince(start);
}

// The longest of `frames` frames.
double longestOf(engine::Director* director, int frames) {
    double longest = 0;
    for (int i = 0; i < frames; ++i)
        longest = std::max(longest, stepMilliseconds(director));
    return longest;
}

void BM_SplashToLobbyFrames(benchmark::State& state) {
    Game::installScreens();
    double loading = 0, leaving = 0, login = 0, profileFirst = 0, profile = 0, lobby = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::freshDataFolder("zarnovi-bench-splash");
        engine::Director* director = bench::headlessDirector();
        GameController* gc = GameController::getInstance();
        gc->currentScene = gc->previousScene = 0;
        state.ResumeTiming();

        gc->createScene(GameController::kSplash, 0);
        // The loader's frames, then the one frame that leaves and builds login mode.
        for (;;) {
            const double ms = stepMilliseconds(director);
            if (gc->currentScene != GameController::kSplash) {
                leaving = std::max(leaving, ms);
                break;
            }
            loading = std::max(loading, ms);
        }
        login = std::max(login, longestOf(director, kSettleFrames));

        // The guest confirmation's "ok", as the login-mode screen does it.
        gc->setStringForKey("connectMode", "GuestBtn");
        const auto start = Clock::now();
        gc->createScene(GameController::kGuestProfile, 0);
        director->step(kStep);
        profileFirst = std::max(profileFirst, millisecondsSince(start));
        profile = std::max(profile, longestOf(director, kSettleFrames));

        rapidjson::Document reply;
        reply.Parse(R"({"en":"SIGNUP","data":{"_id":"u-1","TBUYI":[100],"DBS":[1,2]}})");
        const auto signedUp = Clock::now();
        MenuProfile::MenuProfileObject->onConnect(0, reply);
        director->step(kStep);
        lobby = std::max(lobby, millisecondsSince(signedUp));
    }
    state.counters["splash_loading_max_ms"] = loading;
    state.counters["splash_leaving_frame_ms"] = leaving;
    state.counters["login_max_frame_ms"] = login;
    state.counters["profile_first_frame_ms"] = profileFirst;
    state.counters["profile_max_frame_ms"] = profile;
    state.counters["lobby_first_frame_ms"] = lobby;
    bench::finish();
}

BENCHMARK(BM_SplashToLobbyFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
