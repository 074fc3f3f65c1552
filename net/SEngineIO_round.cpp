/*
 * Sends the player's actions during a round and handles the start, pack and last-moves messages.
 * Requests carry the id of currentRoom, so a room reply must have been handled before they can
 * name the right room, and they are dropped while the user is not signed up. Nothing changes
 * locally on sending; the seats and lastMoves change only when the server's message arrives. The
 * handlers find players through seatUsers, which the room handlers keep up to date.
 */
#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"
#include "net/detail/WireData.h"

namespace {

wire::Data roomData(const SEngineIO& engine) {
    return {{"roomId", wire::text(engine.currentRoom.roomId)}};
}

}  // namespace

// Shares the code "SM" with sendMove but describes the move by separate flags, which are sent as
// given, without checking that just one is set. The seat comes from the caller.
void SEngineIO::playerMove(int seat, bool doubleBet, bool sideShow, bool show, bool pack) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["doubleBet"] = wire::truth(doubleBet);
    data["pack"] = wire::truth(pack);
    data["show"] = wire::truth(show);
    data["side_show"] = wire::truth(sideShow);
    data["sno"] = wire::number(seat);
    data["uid"] = wire::text(myUserId);
    send("SM", wire::dataText(std::move(data)));
}

void SEngineIO::showCard(int seat) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["sno"] = wire::number(seat);
    data["uid"] = wire::text(myUserId);
    send("SHOW_CARD", wire::dataText(std::move(data)));
}

void SEngineIO::sideShowProcess(int seatNumber, bool accepted) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["isSideShowAccepted"] = wire::truth(accepted);
    data["sno"] = wire::number(seatNumber);
    data["uid"] = wire::text(myUserId);
    send("SIDE_SHOW_REQUEST_PROCESS", wire::dataText(std::move(data)));
}

// Goes out as "SDT", while the dispatch table has its tip entry under "DT"; the two codes are not
// interchangeable.
void SEngineIO::sendTip(int seatNumber, int chips) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["chips"] = wire::number(chips);
    data["sno"] = wire::number(seatNumber);
    data["uid"] = wire::text(myUserId);
    send("SDT", wire::dataText(std::move(data)));
}

void SEngineIO::startGame(int startFlag, bool isUser) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["isUser"] = wire::truth(isUser);
    data["sf"] = wire::number(startFlag);
    send("STARTGAME", wire::dataText(std::move(data)));
}

void SEngineIO::stopGame() {
    if (isSignedUp()) send("STOPGAME", wire::dataText(roomData(*this)));
}

// The free-form variant of "SM": the move travels as text in "ms", and the seat number is taken
// from the player's own record, not from the caller.
void SEngineIO::sendMove(bool pack, bool isNextTurn, bool isTimerReset, std::string move) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["isNextTurn"] = wire::truth(isNextTurn);
    data["isTimerReset"] = wire::truth(isTimerReset);
    data["ms"] = wire::text(move);
    data["pack"] = wire::truth(pack);
    data["sno"] = wire::number(getLocalUserInfo(myUserId).seatNumber);
    data["uid"] = wire::text(myUserId);
    send("SM", wire::dataText(std::move(data)));
}

// The seat's isPacked flag is not set here; userPackEventCall does that when the "PACK" message
// comes in.
void SEngineIO::pack() {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["sno"] = wire::number(getLocalUserInfo(myUserId).seatNumber);
    data["uid"] = wire::text(myUserId);
    send("PACK", wire::dataText(std::move(data)));
}

// Both overloads send "GLM" with the same two fields and leave the unused one as empty text: this
// one fills "msc" with a count, the other fills "ts" with a timestamp.
void SEngineIO::getLastMoves(int count) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["msc"] = wire::number(count);
    data["ts"] = wire::text("");
    send("GLM", wire::dataText(std::move(data)));
}

void SEngineIO::getLastMoves(std::string timestamp) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["msc"] = wire::text("");
    data["ts"] = wire::text(timestamp);
    send("GLM", wire::dataText(std::move(data)));
}

// Without "data" there is no start time to report, so the listener is not called.
void SEngineIO::gameStartEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    if (!data) return;
    call(gameStartListener, status, json::asDouble(json::member(data, "timeToStart")));
}

void SEngineIO::userPackEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    // Looks up by seat number, not index, so an emptied seat or an unknown number ends the event
    // before anything is changed.
    userInfo* seat = seatRecord(json::asInt(json::member(data, "sno")));
    if (!seat) return;
    // Written through the pointer into seatUsers, so later lookups and listeners see the new flag
    // as well.
    seat->isPacked = json::asBool(json::member(data, "pack"));
    call(userPackListener, status, *seat);
}

void SEngineIO::getLastMovesEventCall(int status, Document& message) {
    const json::Value* moves = json::member(json::member(message, "data"), "ms");
    // The stored moves are replaced only when "ms" is an array. Otherwise the listener gets the
    // earlier list again, so it must look at the status to tell a failure.
    if (moves && moves->IsArray()) {
        lastMoves.clear();
        for (const auto& entry : moves->GetArray()) {
            const int32_t turn = json::asInt(json::member(entry, "cturn"));
            // "cturn" is used as an index from 0, unlike "sno", which counts from 1: with five
            // seats 0 to 4 are accepted, and a move with 5 or -1 is left out. The result can
            // therefore be shorter than the server's list.
            if (turn < 0 || static_cast<size_t>(turn) >= seatUsers.size()) continue;
            lastMoves.push_back({json::asString(json::member(entry, "ms")), seatUsers[turn]});
        }
    }
    call(lastMovesListener, status, lastMoves);
}
