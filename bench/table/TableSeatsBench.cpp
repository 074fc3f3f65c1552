// One frame of a busy table on the headless renderer at 1280 x 720: five seats with names,
// amounts and cards, the turn ring running on one of them and a deal of three cards to every
// seat under way most of the time. A frame is the director's step: actions, schedules and drawing.
// The counters are the median and the longest frame in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/support/HeadlessBench.h"
#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "net/SEngineIO.h"
#include "table/Player.h"

namespace {

using bench::kStep;

std::vector<Player*> buildTable(engine::Layer* table) {
    for (const char* file : {"gamePlayBg.png", "table1.png"}) {
        auto* picture = engine::Sprite::create(file);
        picture->setPosition(640, 360);
        table->addChild(picture);
    }
    const char* names[] = {"Rakesh", "Priyanka", "Vikram", "Meera", "Sanjay"};
    std::vector<Player*> seats;
    for (int i = 0; i < 5; ++i) {
        Player* p = Player::create(i, 3, names[i], 25000 * (i + 1), 0, "N");
        p->nameLabel->setVisible(true);
        p->updatePlayerChips(2500 * (i + 1));
        p->setHeader("BLIND");
        p->setGiftVisible(true);
        p->isInRound = true;
        table->addChild(p, 2);
        seats.push_back(p);
    }
    return seats;
}

// Three passes over the five seats, 0.18 s apart, as the table deals.
void deal(const std::vector<Player*>& seats) {
    float delay = 0.2f;
    for (int position = 0; position < 3; ++position) {
        for (Player* p : seats) {
            p->cardDeltAction(position, delay);
            delay += 0.18f;
        }
    }
}

void BM_TableFrameWithFiveSeats(benchmark::State& state) {
    engine::Director* director = bench::headlessDirector();
    bench::loadSpriteSheets();
    SEngineIO::getInstance()->currentRoom.turnTimer = 15000;

    auto* scene = engine::Scene::create();
    auto* table = engine::Layer::create();
    scene->addChild(table);
    director->runWithScene(scene);
    const std::vector<Player*> seats = buildTable(table);
    director->step(kStep);

    std::vector<double> frameMs;
    int frame = 0;
    for (auto _ : state) {
        // The table's own work of the frame counts too: a new deal when the last has landed
        // (it takes about 2.8 s), and every second the next seat's turn.
        const auto start = bench::Clock::now();
        if (frame % 180 == 0) {
            for (Player* p : seats)
                p->setCardsVisible(false);
            deal(seats);
        }
        if (frame % 60 == 0) seats[(frame / 60) % 5]->show_D();
        director->step(kStep);
        frameMs.push_back(bench::millisecondsSince(start));
        ++frame;
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_frame_ms"] = frameMs[frameMs.size() / 2];
    state.counters["max_frame_ms"] = frameMs.back();
    director->reset();
    SEngineIO::destroyInstance();
}

BENCHMARK(BM_TableFrameWithFiveSeats)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace

BENCHMARK_MAIN();
