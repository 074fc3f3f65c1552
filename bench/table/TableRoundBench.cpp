// Rounds at the table on the headless renderer at 1280 x 720, the server's messages coming
// through the recording socket fake and the whole network engine (decrypt, parse, dispatch):
// boot, deal, turns of four seats with the local player's turn among them, a look at the own
// cards, a side show and the result with the winner's animations. A frame is the director's
// step. Counters: the median, 99th percentile and longest frame of the rounds, and the time
// from a local turn event reaching the socket to the betting panel moving (that event's frame
// included), in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BuildSettings.h"
#include "app/GameController.h"
#include "bench/support/HeadlessBench.h"
#include "engine/base/Director.h"
#include "engine/services/SocketIO.h"
#include "game/Game.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "table/overlays/BettingPanel.h"

namespace {

using bench::Clock;
using bench::kStep;
using bench::millisecondsSince;

// Plays scripted rounds against the table on screen and collects the timings. Both vectors keep
// growing from one play() to the next, so the percentiles cover all rounds together. It holds only
// a reference to the fake socket, which must outlive it.
class Round {
  public:
    explicit Round(engine::network::FakeSocketIO& sockets) : _sockets(sockets) {}

    // Wraps the data in the server's envelope: send("UC", {"chips":49900}) delivers
    // {"en":"UC","data":{"chips":49900}}, encrypted because the engine decrypts what it receives.
    // The data is pasted in as it stands, so it must already be valid JSON.
    void send(const std::string& code, const std::string& data) {
        SEngineIO* io = SEngineIO::getInstance();
        _sockets.last()->injectEvent(
            "res", io->encryptClientString(R"({"en":")" + code + R"(","data":)" + data + "}"));
    }
    // Frames for `seconds`, each one timed.
    void frames(double seconds) {
        // Counts game time, not wall time: frames(0.5) is 30 steps however long they take. A
        // fraction of a step is cut off.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            const auto start = Clock::now();
            engine::Director::getInstance()->step(kStep);
            frameMs.push_back(millisecondsSince(start));
        }
    }
    // The local turn: from the event on the socket to the panel's slide under way.
    void localTurn(const std::string& data) {
        // The clock starts before the send, so decrypting, parsing and dispatch are part of the
        // result. The wait has no frame limit: it ends only when the panel runs an action, so the
        // data must give the turn to the local seat. These steps are not added to frameMs.
        const auto start = Clock::now();
        send("PT", data);
        BettingPanel* panel = GamePlay::gamePlayObject->overlays.betting;
        while (panel->getNumberOfRunningActions() == 0)
            engine::Director::getInstance()->step(kStep);
        turnToPanelMs.push_back(millisecondsSince(start));
    }

    // One round, 17.9 s of game time or 1074 timed frames, besides those localTurn waits for. The
    // pauses let each message's animations play before the next arrives. Seats, turns and chip
    // totals follow on from one message to the next, so a change in one usually means changing the
    // later ones.
    void play() {
        send("GS", R"({"timeToStart":2000})");
        frames(2);
        send("CB", R"({"bv":100,"seatNumbers":[1,2,3,5]})");
        send("UC", R"({"chips":49900})");
        frames(0.5);
        send("TC", R"({"cardSentSeatNumber":[1,2,3,5]})");
        frames(3);
        const char* others[] = {
            R"({"cturn":0,"nturn":2,"tchips":400,"side_show":false})",
            R"({"cturn":2,"nturn":3,"blind":true,"tchips":500,"chips":100,"side_show":false})",
            R"({"cturn":3,"nturn":5,"blind":true,"tchips":600,"chips":100,"side_show":false})"};
        // The turn passes from seat 2 to 3 to 5, and the total grows by each bet of 100, from 400
        // to 600.
        for (const char* turn : others) {
            send("PT", turn);
            frames(0.8);
        }
        send("SHOW_CARD_INFO", R"({"sno":5,"chal":true})");
        localTurn(R"({"cturn":5,"nturn":1,"blind":false,"tchips":800,"chips":200,)"
                  R"("side_show":false,"nextUserFlags":{"chips":200,"blind":true,)"
                  R"("chal":false,"show":false,"side_show":false}})");
        frames(0.6);
        // The button handlers are called directly, as a tap would do, and the server's answer is
        // then sent by hand because the fake socket has no server behind it.
        GamePlay::gamePlayObject->seeBtnCallBack(nullptr);
        send("SHOW_CARD", R"({"sno":1,"card":["L-14-","L-13-","L-12-"]})");
        frames(0.6);
        GamePlay::gamePlayObject->chaalBtnCallBack(nullptr);
        // The local bet of 400 takes the total from 800 to 1200, and the chips that follow drop
        // from 49900 to 49500.
        send("PT", R"({"cturn":1,"nturn":2,"blind":false,"tchips":1200,"chips":400,)"
                   R"("side_show":false})");
        send("UC", R"({"chips":49500})");
        frames(0.8);
        send("SIDE_SHOW_REQUEST", R"({"cturn":2,"ssturn":1})");
        frames(0.6);
        GamePlay::gamePlayObject->sideShowAcceptCallBack(nullptr);
        send("SIDE_SHOW_REQUEST_PROCESS", R"({"sno":1,"isSideShowAccepted":true})");
        send("SIDE_SHOW_CARD", R"({"sno":2,"card":["K-9-","C-9-","F-5-"]})");
        frames(1.2);
        send("PT", R"({"cturn":2,"nturn":3,"side_show":true,"pack":true,"tchips":1600,)"
                   R"("chips":400})");
        frames(2.2);
        // Seat 2 packed in the turn before, so only seats 1, 3 and 5 show cards. Seat 1 wins the
        // 1600, which brings its chips from 49500 to 51100.
        send("WIN", R"({"allUserInfo":[{"sno":1,"card":["L-14-","L-13-","L-12-"]},)"
                    R"({"sno":3,"card":["F-2-","C-7-","K-11-"]},)"
                    R"({"sno":5,"card":["C-3-","C-8-","C-10-"]}],"wChips":1600,)"
                    R"("crown_seat":1,"wInfo":[{"sno":1,"rtype":"N","type":"PS"}]})");
        send("UC", R"({"chips":51100})");
        frames(4);
    }

    std::vector<double> frameMs;
    std::vector<double> turnToPanelMs;

  private:
    engine::network::FakeSocketIO& _sockets;
};

// Takes a copy, so sorting leaves the caller's samples in order. The rank is rounded down: with 5
// values, 0.5 gives index 2, 0.99 gives index 3 (3.96 cut off) and 1 gives the last, the maximum.
// The empty check also keeps size() - 1 from wrapping around.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Builds the table reply with seats u1 to u5. The object is left open after the fixed fields, each
// seat is appended with a leading comma, and the last line closes it. An empty name gives an
// unoccupied seat. The first seat's id "me-1" must match the userID setting and the sign-up reply,
// which mark it as the local player.
std::string seatData() {
    std::string data =
        R"({"_id":"room-1","property":{"maxUser":5,"turnTimer":20000,"tnumber":2},"bv":100,)"
        R"("mbet":12800,"mblinds":4,"plimit":102400,"ttype":"PU")";
    const char* names[] = {"Ann", "Rakesh", "Priyanka", "", "Meera"};
    for (int i = 0; i < 5; ++i) {
        data += ",\"u" + std::to_string(i + 1) + "\":";
        if (!*names[i]) {
            data += R"({"lock":0})";
            continue;
        }
        data += R"({"lock":1,"id":")" + std::string(i == 0 ? "me-1" : "robot-") +
                (i == 0 ? "" : std::to_string(i)) + R"(","un":")" + names[i] +
                R"(","chips":50000,"isRobot":)" + (i == 0 ? "0" : "1") +
                R"(,"rtype":"N","isScrb":true,"isJoin":true})";
    }
    return data + "}";
}

void BM_TableRoundFrames(benchmark::State& state) {
    bench::freshDataFolder("zarnovi-bench-round");
    BuildSettings::reset();
    BuildSettings::set("gameServerPort", "1");  // photo requests fail at once
    engine::Director* director = bench::headlessDirector();
    bench::loadSpriteSheets();

    // Created before the network starts, because the engine's connection has to be the one that
    // sockets.last() returns.
    engine::network::FakeSocketIO sockets;
    GameController* gc = GameController::getInstance();
    Game::installScreens();
    gc->startNetwork();
    gc->playMode = "normalPlay";
    gc->setStringForKey("userID", "me-1");
    SEngineIO* io = SEngineIO::getInstance();
    io->connectAsFB("Ann", "-", "token-1", "fb-1");
    sockets.last()->injectConnect();
    Round round(sockets);
    round.send("SIGNUP", R"({"_id":"me-1","chips":50000})");
    gc->createScene(GameController::kTable, 0);
    director->step(kStep);
    round.send("PLAY", seatData());
    director->step(kStep);
    GamePlay::gamePlayObject->backBtnCallBack(nullptr);

    // All rounds run at the one table built above, so the cost of opening it is in none of the
    // figures.
    for (auto _ : state)
        round.play();
    state.counters["round_frame_median_ms"] = percentile(round.frameMs, 0.5);
    state.counters["round_frame_p99_ms"] = percentile(round.frameMs, 0.99);
    state.counters["round_frame_max_ms"] = percentile(round.frameMs, 1);
    state.counters["turn_to_panel_max_ms"] = percentile(round.turnToPanelMs, 1);
    state.counters["frames"] = static_cast<double>(round.frameMs.size());
    // The lobby replaces the table while the network engine still exists; only then are the engine
    // and the director's state torn down.
    gc->createScene(GameController::kLobby, 0);
    director->step(kStep);
    SEngineIO::destroyInstance();
    bench::finish();
}

BENCHMARK(BM_TableRoundFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
