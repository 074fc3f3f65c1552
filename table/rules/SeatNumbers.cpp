/*
 * Converts wire seat numbers to indexes, indexes to offsets from the local seat, and offsets to
 * places on the window. The range checks come first, so seatOffset works only on valid indexes.
 * Position and side both go through seatPlaceOfOffset, which keeps them in agreement about where
 * an offset lies.
 */
#include "table/rules/SeatNumbers.h"

#include "engine/services/Log.h"

bool isSeatIndex(int index) {
    return index >= 0 && index < kSeatCount;
}

bool isSeatNumber(int number) {
    return number >= 1 && number <= kSeatCount;
}

int seatNumberOfIndex(int index) {
    return index + 1;
}

std::optional<int> seatIndexOfNumber(int number) {
    if (!isSeatNumber(number)) return std::nullopt;
    return number - 1;
}

std::optional<int> seatIndexFromWire(int number, const char* what) {
    if (const std::optional<int> index = seatIndexOfNumber(number)) return index;
    engine::log("table: seat number %d in %s is not 1 to 5, ignored", number, what);
    return std::nullopt;
}

std::optional<int> seatOffset(int seatIndex, int localSeatIndex) {
    if (!isSeatIndex(seatIndex) || !isSeatIndex(localSeatIndex)) return std::nullopt;
    // Adding kSeatCount keeps a negative difference in range: index 1 seen from local index 3
    // gives (1 - 3 + 5) % 5 = 3, the upper right.
    return (seatIndex - localSeatIndex + kSeatCount) % kSeatCount;
}

SeatPlace seatPlaceOfOffset(int offset) {
    // The remainder keeps the sign of the offset, so -1 stays -1; adding 5 and reducing again
    // gives 4, the lower right.
    switch (((offset % kSeatCount) + kSeatCount) % kSeatCount) {
        case 1:
            return SeatPlace::LowerLeft;
        case 2:
            return SeatPlace::UpperLeft;
        case 3:
            return SeatPlace::UpperRight;
        case 4:
            return SeatPlace::LowerRight;
        default:
            return SeatPlace::BottomCentre;
    }
}

engine::Vec2 seatPosition(int offset, const engine::Size& window) {
    // Seats stand at fixed distances from the centre: on a 1000 by 600 window the lower left one
    // is at 160, 130.
    const float cx = window.width / 2, cy = window.height / 2;
    switch (seatPlaceOfOffset(offset)) {
        case SeatPlace::BottomCentre:
            return {cx - 5, cy - 200};
        case SeatPlace::LowerLeft:
            return {cx - 340, cy - 170};
        case SeatPlace::UpperLeft:
            return {cx - 340, cy + 170};
        case SeatPlace::UpperRight:
            return {cx + 340, cy + 170};
        case SeatPlace::LowerRight:
            return {cx + 340, cy - 170};
    }
    return {cx, cy};
}

bool isLeftSideOffset(int offset) {
    const SeatPlace place = seatPlaceOfOffset(offset);
    return place == SeatPlace::LowerLeft || place == SeatPlace::UpperLeft;
}
