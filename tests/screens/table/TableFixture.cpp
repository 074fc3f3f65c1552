/*
 * Signs a player in over the fake socket and puts the table into a known state for the table
 * tests. SetUp connects and signs up, openTable then shows the scene, and seat or seatAtTable
 * fills it through a PLAY message built by roomData. Server messages go through inject, which
 * encrypts them with the engine that will read them. Requests pile up in the socket until
 * clearEmitted, and sentCodes and lastSent read that same record.
 */
#include "tests/screens/table/TableFixture.h"

#include "net/SEngineIO.h"

void TableTest::SetUp() {
    // A fatal failure in the base SetUp would only leave that function; the wrapper makes this one
    // stop too.
    ASSERT_NO_FATAL_FAILURE(GameScreenTest::SetUp());
    GameController* controller = gc();
    controller->currentScene = 2;
    controller->previousScene = 2;
    controller->isLowChips = false;
    controller->lastSessionResult = 0;
    controller->playMode = "normalPlay";
    controller->friendsData.clear();
    controller->setStringForKey("userID", kMe);
    controller->setIntegerForKey("TBUYIN", 1000);

    SEngineIO* engine = io();
    engine->connectAsFB("Ann", "-", "token-1", "fb-1");
    ASSERT_NE(socket(), nullptr);
    socket()->injectConnect();
    inject(std::string("{\"en\":\"SIGNUP\",\"data\":{\"_id\":\"") + kMe + "\",\"chips\":50000}}");
    ASSERT_EQ(engine->connectionState, 2);
    // Drops the requests of the sign-in, so a test sees only what it caused itself.
    socket()->clearEmitted();
}

GamePlay* TableTest::openTable(int mode) {
    gc()->createScene(GameController::kTable, mode);
    harness.step();
    return table();
}

void TableTest::inject(const std::string& plainJson) {
    socket()->injectEvent("res", io()->encryptClientString(plainJson));
    harness.step();
}

// Values are pasted in without escaping, so names and ids must hold no quotes or backslashes.
// `extra` follows the last seat directly and has to bring its own leading comma, as in
// ,"crown_seat":2.
std::string TableTest::roomData(const std::vector<SeatSpec>& seats, int tableNumber,
                                const std::string& extra) {
    std::string data =
        "{\"_id\":\"room-1\",\"property\":{\"maxUser\":" + std::to_string(seats.size()) +
        ",\"turnTimer\":20,\"tnumber\":" + std::to_string(tableNumber) +
        "},\"bv\":500,\"mbet\":64000,\"mblinds\":4,\"plimit\":512000,"
        "\"ttype\":\"PU\"";
    for (size_t i = 0; i < seats.size(); ++i) {
        const SeatSpec& s = seats[i];
        data += ",\"u" + std::to_string(i + 1) + "\":";
        if (s.id.empty()) {
            data += "{\"lock\":0}";
            continue;
        }
        data += "{\"lock\":1,\"id\":\"" + s.id + "\",\"un\":\"" + s.name +
                "\",\"chips\":" + std::to_string(s.chips) +
                ",\"isRobot\":" + std::to_string(s.isRobot) + ",\"rtype\":\"" + s.rtype +
                "\",\"isScrb\":true,\"isJoin\":true}";
    }
    return data + extra + "}";
}

void TableTest::seat(const std::vector<SeatSpec>& seats, const std::string& extra) {
    inject("{\"en\":\"PLAY\",\"data\":" + roomData(seats, 2, extra) + "}");
}

// Needs an open table. `others` must not contain `mySeat`, or the robot would replace me. The
// ASSERTs leave only this helper, so the calling test runs on after a failure.
void TableTest::seatAtTable(int mySeat, const std::vector<int>& others) {
    std::vector<SeatSpec> seats(GamePlay::kSeats);
    seats[mySeat] = {kMe, "Ann"};
    for (int index : others)
        seats[index] = {"robot-" + std::to_string(index), "Robo" + std::to_string(index), 8000, 1};
    seat(seats);
    ASSERT_EQ(table()->gameState(), GamePlay::kTableInfo);
    table()->backBtnCallBack(nullptr);
    ASSERT_EQ(table()->gameState(), GamePlay::kTable);
    socket()->clearEmitted();
}

std::vector<std::string> TableTest::sentCodes() const {
    std::vector<std::string> codes;
    for (const SentRequest& request : sentRequests())
        codes.push_back(request.code);
    return codes;
}

std::string TableTest::lastSent(const std::string& code) const {
    std::string found;
    // Later matches overwrite earlier ones. A request with empty data gives "" as well, just like
    // one that was never sent.
    for (const SentRequest& request : sentRequests())
        if (request.code == code) found = request.data;
    return found;
}
