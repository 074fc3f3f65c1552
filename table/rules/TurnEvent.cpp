/*
 * Turns the event's JSON into a TurnEvent, leaving fields that are not read at their defaults. The
 * two seat numbers are read first, because they decide whether the event is dropped. The remaining
 * fields follow, with the nested flags object handled by readNextUserFlags. Most optional fields
 * are read into a local and copied only on success, so that nothing and a real zero or false stay
 * distinct.
 */
#include "table/rules/TurnEvent.h"

#include "net/detail/JsonRead.h"
#include "engine/services/Log.h"
#include "table/rules/SeatNumbers.h"

namespace {

// Absent is kept apart from Bad because an event that names no seats is accepted, while one with
// only bad seats is not.
enum class SeatField { Absent, Good, Bad };

// A seat number field where 0 means "no seat"; a bad one is logged and left out.
SeatField readTurnSeat(const rapidjson::Value& data, const char* name, std::optional<int>& out) {
    int number = 0;
    if (!json::readIfNumber(data, name, number)) return SeatField::Absent;
    if (number == 0 || isSeatNumber(number)) {
        out = number;
        return SeatField::Good;
    }
    engine::log("table: %s %d of a turn is not 0 to 5, ignored", name, number);
    return SeatField::Bad;
}

NextUserFlags readNextUserFlags(const rapidjson::Value& flags) {
    NextUserFlags next;
    int stake = 0;
    if (json::readIfNumber(flags, "chips", stake)) next.stake = stake;
    json::readIfBool(flags, "blind", next.blind);
    json::readIfBool(flags, "chal", next.chal);
    json::readIfBool(flags, "show", next.show);
    json::readIfBool(flags, "side_show", next.sideShow);
    return next;
}

}  // namespace

std::optional<TurnEvent> readTurnEvent(const rapidjson::Value& data) {
    if (!data.IsObject()) return std::nullopt;
    TurnEvent event;
    const SeatField current = readTurnSeat(data, "cturn", event.currentTurn);
    const SeatField next = readTurnSeat(data, "nturn", event.nextTurn);
    const bool anyGood = current == SeatField::Good || next == SeatField::Good;
    const bool anyBad = current == SeatField::Bad || next == SeatField::Bad;
    // With cturn 9 and nturn 3 the event is kept and only nextTurn is set; with cturn 9 and no
    // nturn it is dropped.
    if (anyBad && !anyGood) return std::nullopt;

    // Two reads share this local, so it may hold an earlier value; it is copied only after a read
    // reports success.
    bool flag = false;
    if (json::readIfBool(data, "blind", flag)) event.blind = flag;
    int value = 0;
    if (json::readIfNumber(data, "tchips", value)) event.potChips = value;
    json::readIfNumber(data, "chips", event.amount);
    json::readIfBool(data, "pack", event.pack);
    json::readIfBool(data, "side_show", event.sideShowResult);
    json::readIfBool(data, "isSideShowProcess", event.sideShowProcess);
    if (json::readIfBool(data, "isSideShowAccepted", flag)) event.sideShowAccepted = flag;
    if (const rapidjson::Value* flags = json::member(data, "nextUserFlags");
        flags && flags->IsObject())
        event.next = readNextUserFlags(*flags);
    return event;
}
