// Opening the table chat on a full history (a hundred lines, own ones among the others): the
// chat builds its bubbles only while it is open, the newest in the frame that opens it and the
// older ones in the frames after. On the headless renderer at 1280 x 720; the counters are the
// first opening frame (every text still to render), the longest later one, and the longest
// frame that builds older bubbles, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "app/GameController.h"
#include "bench/support/HeadlessBench.h"
#include "engine/base/Director.h"
#include "engine/ui/ScrollView.h"
#include "game/Game.h"
#include "table/GamePlay.h"
#include "table/overlays/ChatOverlay.h"

namespace {

using bench::kStep;

void BM_ChatOpenOnAFullHistory(benchmark::State& state) {
    bench::freshDataFolder("zarnovi-bench-chat");
    Game::installScreens();
    engine::Director* director = bench::headlessDirector();
    bench::loadSpriteSheets();
    GameController* gc = GameController::getInstance();
    gc->playMode = "normalPlay";
    gc->createScene(GameController::kTable, 0);
    director->step(kStep);
    GamePlay* table = GamePlay::gamePlayObject;
    if (table == nullptr) {
        state.SkipWithError("the table was not built");
        return;
    }
    for (size_t i = 0; i < GamePlay::kChatHistoryLimit; ++i) {
        table->social.chatTexts.push_back("Rahul" + std::to_string(i % 5) + ": well played, line " +
                                          std::to_string(i));
        table->social.chatFlags.push_back(i % 4 == 0 ? 0 : 1);
    }
    ChatOverlay* chat = table->overlays.chat;

    double first = -1, worst = 0, building = 0;
    for (auto _ : state) {
        const auto start = bench::Clock::now();
        chat->showHistory(table->social.chatTexts, table->social.chatFlags);
        director->step(kStep);
        const double ms = bench::millisecondsSince(start);
        if (first < 0)
            first = ms;
        else
            worst = std::max(worst, ms);
        state.PauseTiming();
        while (chat->history()->getChildrenCount() < chat->historySize()) {
            const auto frame = bench::Clock::now();
            director->step(kStep);
            building = std::max(building, bench::millisecondsSince(frame));
        }
        chat->clearHistory();
        director->step(kStep);
        state.ResumeTiming();
    }
    state.counters["chat_open_first_frame_ms"] = first;
    state.counters["chat_open_max_later_frame_ms"] = worst;
    state.counters["chat_building_max_frame_ms"] = building;
    bench::finish();
}

BENCHMARK(BM_ChatOpenOnAFullHistory)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
