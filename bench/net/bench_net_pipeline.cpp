// The network engine's two hot paths on a corpus of realistic messages:
//   server message: Base64 decode, decrypt, parse and dispatch to a filled listener;
//   request: build the data object, write it, wrap, encrypt and encode, emit.
// bench/net/peer/pipeline.js does the same work in Node.js on the same corpus.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/services/FileUtils.h"
#include "engine/services/SocketIO.h"
#include "net/SEngineIO.h"
#include "tests/support/NetTestSettings.h"

namespace {

// Turns each corpus message into the encrypted text the engine would receive. This is done before
// the timed loop, so only the receiving side is measured. It needs a started engine, as
// encryptClientString belongs to it.
std::vector<std::string> corpusTexts(SEngineIO& io) {
    std::ifstream file(ZARNOVI_NET_BENCH_CORPUS);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document corpus;
    corpus.Parse(text.str().c_str());
    std::vector<std::string> texts;
    for (const auto& message : corpus["messages"].GetArray()) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        message.Accept(writer);
        texts.push_back(io.encryptClientString(buffer.GetString()));
    }
    return texts;
}

// A signed-in engine on a fake socket. The listeners capture `this`, so a Session must stay where
// it was built. The destructor's body destroys the engine before the members go, so the fake
// socket outlives it.
struct Session {
    engine::network::FakeSocketIO sockets;
    SEngineIO* io = nullptr;
    size_t seen = 0;

    // The order matters: the engine is started before getInstance, connectAsFB comes before
    // sockets.last() is used, and the connect event precedes the sign-up reply.
    Session() {
        SEngineIO::start(netTestSettings());
        engine::FileUtils::getInstance().setWritablePath("/tmp/zarnovi_bench_net/");
        io = SEngineIO::getInstance();
        io->connectAsFB("Bench", "-", "t", "fb");
        sockets.last()->injectConnect();
        sockets.last()->injectEvent(
            "res", io->encryptClientString(R"({"en":"SIGNUP","data":{"_id":"user1"}})"));
        // Adding up the members makes use of the parsed document and shows later that messages
        // really arrived.
        auto read = [this](int, rapidjson::Document& d) { seen += d["data"].MemberCount(); };
        io->playerTurnListener = read;
        io->playerMoveListener = read;
        io->gameWinListener = read;
        io->playGameListener = [this](int, std::vector<SEngineIO::userInfo> seats,
                                      rapidjson::Document&) {
            seen += seats.size();
            io->watchingUsers.clear();  // each reply appends its watchers
        };
    }
    ~Session() { SEngineIO::destroyInstance(); }
};

void BM_ServerMessage(benchmark::State& state) {
    Session session;
    const std::vector<std::string> texts = corpusTexts(*session.io);
    size_t i = 0;
    for (auto _ : state) {
        // Called directly with an encrypted text, so the socket layer takes no part in the timing.
        // The index wraps, so the corpus is replayed for as many iterations as the library asks
        // for.
        session.io->onResponse(nullptr, texts[i]);
        i = (i + 1) % texts.size();
    }
    // Without this check, a corpus whose messages are all dropped early would pass as a very fast
    // run.
    if (session.seen == 0) state.SkipWithError("no listener was reached");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ServerMessage);

void BM_Request(benchmark::State& state) {
    Session session;
    SEngineIO& io = *session.io;
    io.currentRoom.roomId = "5f1e0c7a9b3d2a0012345678";
    auto* client = session.sockets.last();
    size_t i = 0;
    for (auto _ : state) {
        // Rotates through three kinds of request, so the reported time is an average over a move,
        // a chat line and a request for a table.
        switch (i % 3) {
            case 0:
                io.playerMove(2, false, false, false, false);
                break;
            case 1:
                io.sendMsg("Nice hand! / well played");
                break;
            default:
                io.gamePlay(5, "N", 12500);
        }
        // Also advances the index for the switch. The fake keeps what was emitted, so it is
        // emptied after every 1024 requests to stop memory growing with the iteration count.
        if (++i % 1024 == 0) client->clearEmitted();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Request);

}  // namespace

BENCHMARK_MAIN();
