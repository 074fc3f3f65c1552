/*
 * Sends room requests and applies the server's answers to currentRoom, seatUsers and
 * watchingUsers. Requests need a signed-up user and change no local state; that happens when the
 * reply or a table event comes back through the dispatch table. callRoomEvent rebuilds the room
 * and its seats, and the later events change single seats or watchers, relying on the seat with
 * number n lying at index n - 1. _roomVisit is raised on entering or leaving a room, so that work
 * queued for an earlier room can be recognised and dropped.
 */
#include <map>

#include "net/SEngineIO.h"
#include "net/detail/JsonRead.h"
#include "net/detail/UserRecord.h"
#include "net/detail/WireData.h"

#include "engine/services/MainThreadQueue.h"

namespace {

// Takes the id stored by the last room reply, so requests built on it concern the room currently
// held in currentRoom.
wire::Data roomData(const SEngineIO& engine) {
    return {{"roomId", wire::text(engine.currentRoom.roomId)}};
}

// "maxUser" and "turnTimer" first, so an entry of the same name in the caller's map wins.
picojson::value roomProperty(int maxUser, double turnTimer, const SEngineIO::Properties& extra) {
    wire::Data property{{"maxUser", wire::number(maxUser)},
                        {"turnTimer", wire::wholeNumber(turnTimer)}};
    for (const auto& [name, value] : extra)
        property[name] = wire::text(value);
    return picojson::value(property);
}

// Seat positions in a message are seat numbers counted from 1.
bool seatIndex(const json::Value* sno, size_t seatCount, size_t& index) {
    const int32_t seat = json::asInt(sno);
    if (seat <= 0 || static_cast<size_t>(seat) > seatCount) return false;
    index = static_cast<size_t>(seat) - 1;
    return true;
}

// -1 means that the message names no crown seat.
int crownSeat(const json::Value* data) {
    const json::Value* crown = json::member(data, "crown_seat");
    return crown ? json::asInt(crown) : -1;
}

// The members "u1" to "u<maxUser>" of a room description, in seat order. Walks the members
// rather than the numbers, so a huge "maxUser" costs nothing; the first of duplicate names
// wins, as a lookup by name would find it.
std::vector<const json::Value*> seatEntries(const json::Value& data, int32_t maxUser) {
    std::map<int32_t, const json::Value*> seats;
    if (!data.IsObject()) return {};
    for (const auto& entry : data.GetObject()) {
        const char* name = entry.name.GetString();
        const size_t length = entry.name.GetStringLength();
        // Accepts "u" and one to ten digits without a leading zero, so "u1" passes while "u0" and
        // "u01" do not. Ten digits make at most 9999999999, which fits the 64-bit sum below.
        if (length < 2 || length > 11 || name[0] != 'u' || name[1] < '1' || name[1] > '9') {
            continue;
        }
        int64_t number = 0;
        size_t i = 1;
        for (; i < length && name[i] >= '0' && name[i] <= '9'; ++i) {
            number = number * 10 + (name[i] - '0');
        }
        // Drops names with other characters after the digits, such as "u1x", and seats beyond
        // maxUser. Since maxUser is a 32-bit value, the narrowing cast below cannot lose anything.
        if (i != length || number > maxUser) continue;
        seats.emplace(static_cast<int32_t>(number), &entry.value);
    }
    std::vector<const json::Value*> ordered;
    // The map sorts by number, so seat 10 comes after seat 9; sorting by name would put "u10"
    // before "u2".
    for (const auto& [number, value] : seats)
        ordered.push_back(value);
    return ordered;
}

}  // namespace

void SEngineIO::gamePlay(int maxUser, std::string mode, int buyIn) {
    if (!isSignedUp()) return;
    send("PLAY", wire::dataText({{"buyin", wire::number(buyIn)},
                                 {"maxUser", wire::number(maxUser)},
                                 {"mode", wire::text(mode)}}));
}

// The answer comes back as "PRR" and ends at playGameListener, because callRoomEvent has no
// listener of its own for that code.
void SEngineIO::createPrivateRoom(int maxUser, int bootValue) {
    if (!isSignedUp()) return;
    send("PRR",
         wire::dataText({{"bv", wire::number(bootValue)}, {"maxUser", wire::number(maxUser)}}));
}

void SEngineIO::joinRoomWithRoomID(std::string roomId, bool subscribe) {
    if (!isSignedUp()) return;
    send("JRB",
         wire::dataText({{"isSubscribe", wire::truth(subscribe)}, {"roomId", wire::text(roomId)}}));
}

// Not sent while the player's own record says joined. The check uses the local lists, so it is
// only as current as the last room message.
void SEngineIO::createRoom(int maxUser, double turnTimer, bool isJoinRoom, bool isSubscribe,
                           bool autopack, bool autostart, int usercount, int gameState,
                           Properties properties) {
    if (!isSignedUp() || getLocalUserInfo(myUserId).isJoined) return;
    send("CR", wire::dataText({{"autopack", wire::truth(autopack)},
                               {"autostart", wire::truth(autostart)},
                               {"gst", wire::number(gameState)},
                               {"isJoinRoom", wire::truth(isJoinRoom)},
                               {"isSubscribe", wire::truth(isSubscribe)},
                               {"property", roomProperty(maxUser, turnTimer, properties)},
                               {"usercount", wire::number(usercount)}}));
}

void SEngineIO::joinRoom(int maxUser, double turnTimer, bool isSubscribe, bool isJoinPlay,
                         Properties properties) {
    if (!isSignedUp() || getLocalUserInfo(myUserId).isJoined) return;
    send("JR", wire::dataText({{"isJoinPlay", wire::truth(isJoinPlay)},
                               {"isSubscribe", wire::truth(isSubscribe)},
                               {"property", roomProperty(maxUser, turnTimer, properties)}}));
}

// Only a record that is subscribed and not joined stops the request; one that is both still sends
// it.
void SEngineIO::subscribeRoom(int seatNumber) {
    if (!isSignedUp()) return;
    const userInfo own = getLocalUserInfo(myUserId);
    if (own.isSubscriber && !own.isJoined) return;
    send("SR", wire::dataText({{"isJoinPlay", wire::truth(true)},
                               {"isJoinRoom", wire::truth(true)},
                               {"sno", wire::number(seatNumber)}}));
}

void SEngineIO::unSubscribeRoom() {
    if (isSignedUp() && getLocalUserInfo(myUserId).isSubscriber) send("USR", "{}");
}

// Local seats stay as they are until the server's "RU" message arrives and removeUserEventCall
// clears them.
void SEngineIO::leaveRoom() {
    if (isSignedUp()) send("RU", wire::dataText(roomData(*this)));
}

void SEngineIO::switchRoom() {
    if (isSignedUp()) send("SWITCH", "{}");
}

void SEngineIO::getTableUserInfo(int seatNumber) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["sno"] = wire::number(seatNumber);
    send("TUI", wire::dataText(std::move(data)));
}

void SEngineIO::getRoomProperty() {
    if (isSignedUp()) send("GRP", wire::dataText(roomData(*this)));
}

void SEngineIO::changeRoomProperty(Properties properties) {
    if (!isSignedUp()) return;
    wire::Data data = roomData(*this);
    data["property"] = wire::object(properties);
    send("CRP", wire::dataText(std::move(data)));
}

void SEngineIO::getRoomUserInfo() {
    if (isSignedUp()) send("GRUI", wire::dataText(roomData(*this)));
}

void SEngineIO::getCurrentRoomInfo() {
    if (isSignedUp()) send("CRI", wire::dataText(roomData(*this)));
}

// Shared handler for every reply describing a whole room. It rebuilds the seats, then picks the
// listener by code; "JRB", "PLAY" and "PRR" share the last branch, whose listener also gets the
// raw message.
void SEngineIO::callRoomEvent(int status, const std::string& code, Document& message) {
    // Every reply but "CRI" (the room the player is in, read again) enters a room.
    if (code != "CRI") ++_roomVisit;
    // Done for failures as well, so after a failed reply the listener sees no seats. The other
    // room fields keep their earlier values.
    seatUsers.clear();
    // Zeroed so that a reply without "property" cannot reuse the previous room's size; seatEntries
    // then finds no seats.
    currentRoom.maxUser = 0;
    const json::Value* data = json::member(message, "data");
    if (status == 0 && data) {
        roomInfo& room = currentRoom;
        json::read(*data, "_id", room.roomId);
        json::read(*data, "autostart", room.autostart);
        json::read(*data, "autopack", room.autopack);
        json::read(*data, "usercount", room.usercount);
        json::read(*data, "mblinds", room.maxBlinds);
        json::read(*data, "mbet", room.maxBet);
        json::read(*data, "tchips", room.tableChips);
        json::read(*data, "plimit", room.potLimit);
        json::read(*data, "lbchal", room.lastBlindChaal);
        json::read(*data, "lchal", room.lastChaal);
        json::read(*data, "tcstatus", room.tcstatus);
        json::read(*data, "ttype", room.ttype);
        json::read(*data, "mode", room.mode);
        json::read(*data, "cturn", room.currentTurn);
        const json::Value* gst = json::member(data, "gst");
        // A game state that is not an integer is ignored, and the previous one stays.
        if (gst && gst->IsInt()) room.gameState = gst->GetInt();
        if (const json::Value* property = json::member(data, "property")) {
            json::read(*property, "maxUser", room.maxUser);
            const json::Value* timer = json::member(property, "turnTimer");
            // A missing or null timer keeps the value from before.
            if (timer && !timer->IsNull()) room.turnTimer = json::asDouble(timer);
            // "maxUser" and "turnTimer" have their own fields in the room, so they and the other
            // listed names stay out of the general map.
            room.properties = records::readProperties(
                *property, {"maxUser", "turnTimer", "scnt", "jcnt", "cnt", "tnumber"});
        }
        // Must follow the reading of maxUser above, which limits the seats accepted here.
        for (const json::Value* seat : seatEntries(*data, room.maxUser)) {
            const json::Value* lock = json::member(seat, "lock");
            // An entry without "lock" is no seat and takes no place in the list.
            if (!lock) continue;
            // A free seat gets a blank record instead of being left out, so the seats after it
            // keep their positions.
            userInfo user =
                (lock->IsInt() && lock->GetInt() == 1) ? records::readUser(*seat) : userInfo();
            // Counted from the list before the push, so the first seat gets 1 and the record at
            // index 4 gets 5. seatIndex depends on this match.
            user.seatNumber = static_cast<int32_t>(seatUsers.size()) + 1;
            seatUsers.push_back(std::move(user));
        }
        const json::Value* join = json::member(data, "join");
        if (join && join->IsArray()) {
            for (const auto& entry : join->GetArray()) {
                userInfo watcher = records::readUser(entry);
                // Watchers carry the number of seats, 5 at a table of five. seatRecord cannot
                // mistake one for a seat, as it searches seatUsers alone.
                watcher.seatNumber = static_cast<int32_t>(seatUsers.size());
                watchingUsers.push_back(std::move(watcher));
            }
        }
    }
    if (code == "CR") {
        call(createRoomListener, status, currentRoom, seatUsers);
    } else if (code == "JR") {
        call(joinRoomListener, status, currentRoom, seatUsers);
    } else if (code == "CRI") {
        call(currentRoomInfoListener, status, currentRoom, seatUsers);
    } else {
        call(playGameListener, status, seatUsers, message);
    }
}

void SEngineIO::subscribeRoomEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    const json::Value* sno = json::member(data, "sno");
    // Without an id or seat number nothing is changed, yet the listener is still told, with the
    // seats as they are; this is how a bare failure gets through.
    if (!json::has(data, "id") || !sno) {
        call(subscribeRoomListener, status, seatUsers, message);
        return;
    }
    size_t index = 0;
    // A seat number outside the table drops the event without telling the listener.
    if (!seatIndex(sno, seatUsers.size(), index)) return;
    userInfo& seat = seatUsers[index];
    json::read(*data, "un", seat.userName);
    json::read(*data, "id", seat.userId);
    json::read(*data, "isScrb", seat.isSubscriber);
    json::read(*data, "isJoin", seat.isJoined);
    // The seat may have been emptied, which set its number to 0; this makes it findable by
    // seatRecord again.
    seat.seatNumber = static_cast<int32_t>(index) + 1;
    seat.isOccupied = true;
    json::read(*data, "ip", seat.ip);
    if (const json::Value* port = json::member(data, "port")) {
        seat.port = std::to_string(json::asInt(port));
    }
    call(subscribeRoomListener, status, seatUsers, message);
}

void SEngineIO::unSubscribeRoomEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    const json::Value* sno = json::member(data, "sno");
    if (!json::has(data, "id") || !sno) {
        // No seat was changed, so -1 is passed for the crown seat.
        call(unSubscribeRoomListener, status, -1, currentRoom, seatUsers);
        return;
    }
    size_t index = 0;
    if (!seatIndex(sno, seatUsers.size(), index)) return;
    userInfo& seat = seatUsers[index];
    // Also resets the seat number to 0, so seatRecord passes over this place until someone sits
    // down and it is numbered again.
    seat = userInfo();  // nothing of the user who stood up stays with the seat
    seat.isJoined = true;
    userInfo watcher = records::readUser(*data);
    watcher.seatNumber = static_cast<int32_t>(seatUsers.size());
    watchingUsers.push_back(std::move(watcher));
    call(unSubscribeRoomListener, status, crownSeat(data), currentRoom, seatUsers);
}

// "sno" decides the case: with it the user takes a seat, without it the user is a watcher,
// reported to the listener with seat number 0.
void SEngineIO::newUserJoinEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    if (const json::Value* sno = json::member(data, "sno")) {
        size_t index = 0;
        if (!seatIndex(sno, seatUsers.size(), index)) return;
        userInfo& seat = seatUsers[index];
        json::read(*data, "un", seat.userName);
        json::read(*data, "id", seat.userId);
        json::read(*data, "isScrb", seat.isSubscriber);
        json::read(*data, "isJoin", seat.isJoined);
        json::read(*data, "status", seat.status);
        json::read(*data, "chips", seat.chips);
        json::read(*data, "isRobot", seat.isRobot);
        json::read(*data, "rtype", seat.rtype);
        seat.seatNumber = static_cast<int32_t>(index) + 1;
        seat.isOccupied = true;
        if (!userJoinRoomListener) return;
        // The table sees the seat as it is when the call runs, after any later event of the
        // same room; once that room is left, the seat is another's and the call is dropped.
        const int seatNumber = seat.seatNumber;
        // Captures plain values and not the seat reference, which would dangle if seatUsers were
        // rebuilt before the call runs.
        engine::MainThreadQueue::instance().post([status, seatNumber, index, visit = _roomVisit] {
            // Looked up afresh because the engine may be gone by the time the queue gets here.
            SEngineIO* engine = SEngineIO::engineInstance;
            // If the event came during visit 3 and another room was entered since, the counter is
            // at 4 and the call is dropped. The index needs its own check, since a "CRI" reply
            // rebuilds the seats without raising the counter.
            if (!engine || engine->_roomVisit != visit || index >= engine->seatUsers.size()) {
                return;
            }
            call(engine->userJoinRoomListener, status, seatNumber, engine->seatUsers[index]);
        });
        return;
    }
    // Only a user marked as joined is recorded; for others no listener is called either.
    if (!json::asBool(json::member(data, "isJoin"))) return;
    userInfo watcher = records::readUser(*data);
    watcher.seatNumber = static_cast<int32_t>(seatUsers.size());
    watchingUsers.push_back(watcher);
    call(userJoinRoomListener, status, 0, watcher);
}

// Handles both kinds of leaver: seat number -1 means a watcher, found by id, and any other number
// is looked up among the seats.
void SEngineIO::removeUserEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    const json::Value* sno = json::member(data, "sno");
    if (!sno) return;
    const int32_t seatNumber = json::asInt(sno);
    const std::string id = json::asString(json::member(data, "id"));
    const int crown = crownSeat(data);
    if (seatNumber == -1) {
        // Leavers are collected first and reported after the loop, so a listener that changes
        // watchingUsers cannot invalidate the iterator.
        std::vector<userInfo> removed;
        for (auto it = watchingUsers.begin(); it != watchingUsers.end();) {
            if (it->userId == id) {
                removed.push_back(std::move(*it));
                it = watchingUsers.erase(it);
            } else {
                ++it;
            }
        }
        // Raised before the listeners run, so calls still queued for the room just left are
        // dropped.
        if (!removed.empty() && id == myUserId) ++_roomVisit;
        for (const auto& user : removed)
            call(userLeftRoomListener, status, 0, -1, user, "", crown);
        return;
    }
    userInfo* seat = seatRecord(seatNumber);
    // Seat 0, an unknown number or a seat already emptied ends here, so a repeated message does
    // not report the same leaver twice.
    if (!seat) return;
    const std::string reason = json::asString(json::member(data, "rtype"));
    const int32_t winCount = json::asInt(json::member(data, "winC"));
    // Copied before the seat is wiped, because the listener still needs to know who left.
    const userInfo leaver = *seat;
    *seat = userInfo();  // nothing of the leaver stays with the seat
    if (leaver.userId == myUserId) ++_roomVisit;
    // Searches from the back, so if the user is listed more than once only the newest entry goes.
    for (auto it = watchingUsers.rbegin(); it != watchingUsers.rend(); ++it) {
        if (it->userId == id) {
            // A reverse iterator refers to the element before its base, so one step further gives
            // the forward iterator to this element: for the last of three watchers, index 2. The
            // loop has to stop here because the erase invalidates its iterators.
            watchingUsers.erase(std::next(it).base());
            break;
        }
    }
    call(userLeftRoomListener, status, winCount, seatNumber, leaver, reason, crown);
}

// Order matters on success: the old watchers go first, then the switch listener hears of the move
// while seatUsers still describes the old table, and finally callRoomEvent loads the new room as a
// "PLAY" reply. That clears the seats, raises _roomVisit and calls playGameListener.
void SEngineIO::switchRoomEventCall(int status, Document& message) {
    if (status != 0) {
        call(switchRoomListener, 1, std::string());
        return;
    }
    if (!switchRoomListener) return;
    watchingUsers.clear();
    call(switchRoomListener, 0, json::asString(json::member(message, "msg")));
    callRoomEvent(0, "PLAY", message);
}

void SEngineIO::getRoomPropertyEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    if (!data) return;
    // Replaces the whole map, so properties missing from the reply disappear. maxUser and
    // turnTimer of the room are not touched.
    currentRoom.properties =
        records::readProperties(*data, {"maxUser", "turnTimer", "scnt", "jcnt", "cnt"});
    call(roomPropertyListener, status, currentRoom);
}

// Only reports the change: the listener gets the old and changed values with the record of the
// user named by "id", while currentRoom stays as it was.
void SEngineIO::changeRoomPropertyEventCall(int status, Document& message) {
    const json::Value* data = json::member(message, "data");
    const json::Value* oldProperty = json::member(data, "oldProperty");
    if (!oldProperty) return;
    static const std::initializer_list<const char*> kSkipped = {"maxUser", "turnTimer", "scnt",
                                                                "jcnt", "cnt"};
    Properties before = records::readProperties(*oldProperty, kSkipped);
    // Stays empty when the message has no "changedProperty"; a missing "oldProperty", by contrast,
    // ends the event above.
    Properties changed;
    if (const json::Value* c = json::member(data, "changedProperty")) {
        changed = records::readProperties(*c, kSkipped);
    }
    call(roomPropertyChangedListener, status, before, changed,
         getLocalUserInfo(json::asString(json::member(data, "id"))));
}
