/*
 * Builds user records and finds them again. readUser and readProperties turn message objects into
 * a record or a name-to-text map for the room handlers, while the lookups search seatUsers and
 * watchingUsers, which those handlers fill. getLocalUserInfo hands out a copy, whereas seatRecord
 * returns a pointer into seatUsers for changes in place.
 */
#include <cstring>

#include "net/SEngineIO.h"
#include "net/detail/UserRecord.h"

// Inside the initializers a name such as userName means the parameter, not the member, so the
// moves empty the arguments. A new record starts as packed whatever the caller passes.
SEngineIO::userInfo::userInfo(int32_t chips, int32_t blindCount, bool isChaal, bool isBlind,
                              std::string rtype, std::string status, std::string userName,
                              std::string userId, bool isSubscriber, bool isJoined, bool isOccupied,
                              std::string ip, std::string port, int32_t seatNumber, int32_t isRobot)
    : userName(std::move(userName)),
      userId(std::move(userId)),
      ip(std::move(ip)),
      port(std::move(port)),
      rtype(std::move(rtype)),
      isSubscriber(isSubscriber),
      isJoined(isJoined),
      isPacked(true),
      isOccupied(isOccupied),
      seatNumber(seatNumber),
      chips(chips),
      status(std::move(status)),
      isBlind(isBlind),
      isChaal(isChaal),
      blindCount(blindCount),
      isRobot(isRobot) {}

// Seats are searched before watchers, so a user present in both is returned as seated. An id found
// in neither gives a default record carrying just that id, so callers need no null check but
// cannot tell from it that the user is unknown.
SEngineIO::userInfo SEngineIO::getLocalUserInfo(std::string userId) {
    for (const auto& user : seatUsers) {
        if (user.userId == userId) return user;
    }
    for (const auto& user : watchingUsers) {
        if (user.userId == userId) return user;
    }
    userInfo unknown;
    unknown.userId = std::move(userId);
    return unknown;
}

// The pointer is good only until seatUsers is cleared, refilled or grown, so use it at once and do
// not store it.
SEngineIO::userInfo* SEngineIO::seatRecord(int32_t seatNumber) {
    // Emptied records carry seat number 0, and no real seat has a number below 1.
    if (seatNumber <= 0) return nullptr;
    for (auto& user : seatUsers) {
        if (user.seatNumber == seatNumber) return &user;
    }
    return nullptr;
}

// Returns the position of the first match, or -1. Unlike seatRecord it does not refuse 0, which
// would match an emptied record.
int SEngineIO::getIndexAtVector(std::vector<userInfo> users, int seatNumber) {
    for (size_t i = 0; i < users.size(); ++i) {
        if (users[i].seatNumber == seatNumber) return static_cast<int>(i);
    }
    return -1;
}

namespace records {

// Leaves the seat number alone: it depends on where the record is stored, so the caller sets it.
SEngineIO::userInfo readUser(const json::Value& object) {
    SEngineIO::userInfo user;
    json::read(object, "un", user.userName);
    json::read(object, "id", user.userId);
    json::read(object, "ip", user.ip);
    json::read(object, "status", user.status);
    json::read(object, "rtype", user.rtype);
    json::read(object, "isScrb", user.isSubscriber);
    json::read(object, "isJoin", user.isJoined);
    json::read(object, "blind", user.isBlind);
    json::read(object, "chal", user.isChaal);
    json::read(object, "chips", user.chips);
    json::read(object, "bcnt", user.blindCount);
    json::read(object, "isRobot", user.isRobot);
    // The port arrives as a number but is kept as text, so 8080 becomes "8080".
    if (const json::Value* port = json::member(object, "port")) {
        user.port = std::to_string(json::asInt(port));
    }
    const json::Value* lock = json::member(object, "lock");
    // Only the integer 1 marks the seat as taken; a "lock" of true or "1" counts as free.
    user.isOccupied = lock && lock->IsInt() && lock->GetInt() == 1;
    // Every record starts packed; userPackEventCall later sets the flag from the server's message.
    user.isPacked = true;
    return user;
}

// Copies all members except the skipped names, with values turned into text. A value that is not
// an object gives an empty map, and of two members with the same name the later one wins.
SEngineIO::Properties readProperties(const json::Value& object,
                                     std::initializer_list<const char*> skipped) {
    SEngineIO::Properties properties;
    if (!object.IsObject()) return properties;
    for (const auto& entry : object.GetObject()) {
        const char* name = entry.name.GetString();
        bool skip = false;
        for (const char* s : skipped)
            skip = skip || std::strcmp(name, s) == 0;
        if (!skip) {
            // The stored name is built with its length, so it is kept whole even if it contains a
            // NUL.
            properties[std::string(name, entry.name.GetStringLength())] =
                json::asText(&entry.value);
        }
    }
    return properties;
}

}  // namespace records
