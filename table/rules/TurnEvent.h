#pragma once

#include <optional>

#include <rapidjson/document.h>

// The turn event ("PT") as the table reads it, its seat numbers checked.

// What the next seat may do: "chips" (its stake) and the four moves it is offered.
struct NextUserFlags {
    std::optional<int> stake;
    bool blind = false;
    bool chal = false;
    bool show = false;
    bool sideShow = false;
};

struct TurnEvent {
    // Seat numbers 1 to 5, or 0 for none; nothing when absent or outside 0 to 5 (dropped with
    // a log line).
    std::optional<int> currentTurn;
    std::optional<int> nextTurn;
    std::optional<bool> blind;  // the acting seat still plays blind
    std::optional<int> potChips;
    int amount = 0;  // what the acting seat paid
    bool pack = false;
    bool sideShowResult = false;  // "side_show": the event carries a side show's outcome
    bool sideShowProcess = false;
    std::optional<bool> sideShowAccepted;
    std::optional<NextUserFlags> next;
};

// Nothing when the event names seats and every seat number it names is outside 0 to 5: such
// an event changes nothing. 0 is a real value ("none yet", "round over").
std::optional<TurnEvent> readTurnEvent(const rapidjson::Value& data);
