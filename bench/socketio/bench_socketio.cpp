// Round trip of a 300-byte text through a local socket.io echo server: emit "req", wait for
// "res". The server's port comes from ZARNOVI_BENCH_SIO_PORT (the `run` script starts it);
// ZARNOVI_BENCH_SIO_EIO=3 picks the older protocol.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/services/MainThreadQueue.h"
#include "engine/services/SocketIO.h"

using namespace engine::network;
using Clock = std::chrono::steady_clock;

namespace {

struct Connection : SIODelegate {
    SIOClient* client = nullptr;
    size_t replies = 0;
    bool failed = false;

    void onClose(SIOClient*) override { failed = true; }
    void onError(SIOClient*, const std::string&) override { failed = true; }

    bool open(benchmark::State& state) {
        const char* port = std::getenv("ZARNOVI_BENCH_SIO_PORT");
        if (!port) {
            state.SkipWithError("set ZARNOVI_BENCH_SIO_PORT (bench/socketio/run does)");
            return false;
        }
        SIOConnectOptions options;
        const char* eio = std::getenv("ZARNOVI_BENCH_SIO_EIO");
        options.protocol = eio && std::string(eio) == "3" ? SIOProtocol::EIO3 : SIOProtocol::EIO4;
        bool connected = false;
        client = SocketIO::connect(std::string("ws://127.0.0.1:") + port, *this, options);
        client->on("connect", [&](SIOClient*, const std::string&) { connected = true; });
        client->on("res", [this](SIOClient*, const std::string&) { ++replies; });
        if (!waitFor([&] { return connected; })) {
            state.SkipWithError("cannot connect to the echo server");
            return false;
        }
        return true;
    }

    // Drains the main-thread queue whenever something arrives: polling it for `spinMicros`
    // first (as a busy frame loop would catch it), then sleeping until something is posted.
    template <class Done>
    bool waitFor(Done done, int spinMicros = 200) {
        auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (failed || Clock::now() > deadline) return false;
            awaitPosts(spinMicros);
        }
        return true;
    }

    static void awaitPosts(int spinMicros = 200) {
        auto& queue = engine::MainThreadQueue::instance();
        auto spinUntil = Clock::now() + std::chrono::microseconds(spinMicros);
        while (queue.pending() == 0 && Clock::now() < spinUntil) {
        }
        if (queue.pending() == 0) queue.waitForPosts(std::chrono::milliseconds(1));
        queue.drain();
    }

    ~Connection() override { SocketIO::shutdown(); }
};

const std::string kText(300, 'x');

void BM_SocketRoundTrip300(benchmark::State& state) {
    Connection c;
    if (!c.open(state)) return;
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = Clock::now();
        size_t want = c.replies + 1;
        c.client->emit("req", kText);
        if (!c.waitFor([&] { return c.replies >= want; }, static_cast<int>(state.range(0)))) {
            state.SkipWithError("lost the connection");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
// The argument is how long the waiting main loop polls before it sleeps (0: it sleeps at once
// and every reply costs a thread wake-up).
BENCHMARK(BM_SocketRoundTrip300)
    ->ArgName("poll_us")
    ->Arg(200)
    ->Arg(0)
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// Messages per second with up to 100 in flight (both directions counted once per echo).
void BM_SocketThroughput300(benchmark::State& state) {
    Connection c;
    if (!c.open(state)) return;
    const size_t total = 20000, window = 100;
    for (auto _ : state) {
        size_t base = c.replies, sent = 0;
        auto start = Clock::now();
        while (c.replies - base < total) {
            while (sent < total && sent - (c.replies - base) < window) {
                c.client->emit("req", kText);
                ++sent;
            }
            if (c.failed) {
                state.SkipWithError("lost the connection");
                return;
            }
            Connection::awaitPosts();
        }
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["msgs_per_s"] = total / seconds;
    }
}
BENCHMARK(BM_SocketThroughput300)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
