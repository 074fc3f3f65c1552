// How long storing the server's sign-up reply holds the main thread: the settings it writes
// (best hand, level, daily bonus, user id) go to the SQLite settings store, followed by the
// screen's own "connectAs". The reply is the local server's for a returning guest.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <filesystem>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "app/SignupReply.h"
#include "bench/support/HeadlessBench.h"

namespace {

constexpr const char* kReply = R"({"en":"SIGNUP","data":{
    "_id":"u-1","uname":"Bencher","ut":"GUEST","chips":25000,"cli":3,"clp":41.5,
    "hcard":["s-12","h-12","d-12"],"ukey":"k-1",
    "dbInfo":{"isdb":1,"day":3,"bonus":3000},
    "TBUYI":[100,500,1000,5000],"PBUYI":[100,1000],"DBS":[1000,2000,3000,4000,5000,6000],
    "IS_DELETE_ON":1,"REWARD_VIDEO_TIME_IN_MINUTES":5,"REWARD_VIDEO_BONUS_CHIPS":500}})";

void BM_SignupReplyStore(benchmark::State& state) {
    const std::string folder = bench::freshDataFolder("zarnovi-bench-signup");
    rapidjson::Document reply;
    reply.Parse(kReply);
    GameController* gc = GameController::getInstance();
    for (auto _ : state) {
        SignupReply::store(*gc, reply, SignupReply::Kind::Guest);
        gc->setStringForKey(SettingsKey::kConnectAs, "Guest");
    }
    bench::finish();
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_SignupReplyStore)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
