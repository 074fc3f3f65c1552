/*
 * Drives a table through a round by feeding it server events as JSON text, and lets a test read
 * back sounds and build the move text it expects. startRound() seats the players and plays boot,
 * chips and deal to the end; event() and myTurn() then push further events. The sound record only
 * grows: clearSounds() moves a start index and soundsPlayed() reads from there.
 */
#include "tests/screens/table/RoundFixture.h"

#include <filesystem>

#include "engine/base/Sprite.h"
#include "engine/ui/Menu.h"

void RoundTest::SetUp() {
    TableTest::SetUp();
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before ownership moves to Audio; it stays valid only while this
    // backend is installed.
    audio = backend.get();
    engine::Audio::getInstance().setBackend(std::move(backend));
    gc()->setSFXEnabled(true);
}

void RoundTest::startRound(int mine, const std::vector<int>& others, int ownChips) {
    openTable();
    seatAtTable(mine, others);
    std::string numbers;
    std::vector<int> all = others;
    all.insert(all.begin(), mine);
    // Seat numbers are the indices plus one, in rising order: mine 1 with others {0, 3} gives
    // "1,2,4".
    std::sort(all.begin(), all.end());
    for (int index : all)
        numbers += (numbers.empty() ? "" : ",") + std::to_string(index + 1);
    event("CB", R"({"bv":100,"seatNumbers":[)" + numbers + "]}");
    event("UC", R"({"chips":)" + std::to_string(ownChips) + "}");
    event("TC", R"({"cardSentSeatNumber":[)" + numbers + "]}");
    harness.advance(4);
    // Drops what the boot and the deal produced, so tests see only what follows.
    socket()->clearEmitted();
    clearSounds();
}

void RoundTest::event(const std::string& code, const std::string& data) {
    inject(R"({"en":")" + code + R"(","data":)" + data + "}");
}

void RoundTest::myTurn(int seatNumber, int stake, bool blind, bool chal, bool show, bool sideShow,
                       int previous) {
    auto truth = [](bool b) { return b ? "true" : "false"; };
    turn(R"("cturn":)" + std::to_string(previous) + R"(,"nturn":)" + std::to_string(seatNumber) +
         R"(,"tchips":300,"chips":0,"side_show":false,"nextUserFlags":{"chips":)" +
         std::to_string(stake) + R"(,"blind":)" + truth(blind) + R"(,"chal":)" + truth(chal) +
         R"(,"show":)" + truth(show) + R"(,"side_show":)" + truth(sideShow) + "}");
}

bool RoundTest::press(const std::string& name) {
    harness.advance(0.6);
    return harness.tap(name);
}

std::string RoundTest::moveText(int seatIndex, bool doubleBet, bool sideShow, bool show,
                                bool pack) const {
    // The flags are quoted strings here, unlike the bare booleans in myTurn().
    auto truth = [](bool b) { return std::string(b ? "\"true\"" : "\"false\""); };
    return R"({"doubleBet":)" + truth(doubleBet) + R"(,"pack":)" + truth(pack) +
           R"(,"roomId":"room-1","show":)" + truth(show) + R"(,"side_show":)" + truth(sideShow) +
           R"(,"sno":")" + std::to_string(seatIndex) + R"(","uid":"me-1"})";
}

std::vector<std::string> RoundTest::soundsPlayed() const {
    std::vector<std::string> names;
    const auto& calls = audio->calls();
    for (size_t i = soundsSeen; i < calls.size(); ++i) {
        if (calls[i].kind != engine::RecordingAudioBackend::Call::Kind::Play) continue;
        names.push_back(std::filesystem::path(calls[i].path).filename().string());
    }
    return names;
}

void RoundTest::clearSounds() {
    soundsSeen = audio->calls().size();
}

// Counts by exclusion: a new permanent child of the seat would count as flying unless it is added
// here.
int RoundTest::flying(const Player& seat) {
    int count = 0;
    for (engine::Node* child : seat.getChildren()) {
        const bool part = child == seat.background || child == seat.chatBubble ||
                          dynamic_cast<engine::Menu*>(child);  // the see button's menu
        count += part ? 0 : 1;
    }
    return count;
}
