#pragma once

#include <optional>

#include "engine/base/Types.h"

// The table has five seats. The client counts seat indexes 0 to 4, the wire seat numbers 1 to
// 5. Seats are drawn rotated so that the local player always sits at the bottom; the others
// follow clockwise by their offset from the local seat.

constexpr int kSeatCount = 5;

bool isSeatIndex(int index);
bool isSeatNumber(int number);

// index + 1; only meaningful for a valid index.
int seatNumberOfIndex(int index);
// number - 1, or nothing when the number is outside 1 to 5.
std::optional<int> seatIndexOfNumber(int number);

// seatIndexOfNumber for a value that comes from the server: one out of range writes one log
// line naming `what` (the field or event it came from) and gives nothing.
std::optional<int> seatIndexFromWire(int number, const char* what);

// (seatIndex - localSeatIndex) modulo 5, or nothing when either index is outside 0 to 4.
std::optional<int> seatOffset(int seatIndex, int localSeatIndex);

enum class SeatPlace { BottomCentre, LowerLeft, UpperLeft, UpperRight, LowerRight };

// Offsets 0 to 4 clockwise from the bottom; an offset outside 0 to 4 is taken modulo 5.
SeatPlace seatPlaceOfOffset(int offset);
// Where a seat's background stands on a window of the given size.
engine::Vec2 seatPosition(int offset, const engine::Size& window);
// Offsets 1 and 2 sit left of the table's centre line, 3 and 4 right of it.
bool isLeftSideOffset(int offset);
