/*
 * Checks the conversions between the seat numbers on the wire, which start at 1, the indexes used
 * in the code, which start at 0, and the offsets from the local seat, which decide a seat's place
 * on the window. A number or index off the table gives no value and is not wrapped round. Values
 * from the server are also logged when they are dropped, which the test sees through a log sink
 * that collects lines in a global.
 */
#include "table/rules/SeatNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace {

TEST(SeatNumbers, WireNumbersAreIndexesPlusOne) {
    for (int index = 0; index < kSeatCount; ++index) {
        EXPECT_EQ(seatNumberOfIndex(index), index + 1);
        EXPECT_EQ(seatIndexOfNumber(index + 1), index);
    }
    for (int number : {0, -1, 6, 100, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(seatIndexOfNumber(number)) << number;
    }
}

std::vector<std::string> gLines;
void keepLine(const std::string& line) {
    gLines.push_back(line);
}

TEST(SeatNumbers, ServerValuesOutOfRangeAreDroppedWithOneLine) {
    engine::setLogSink(keepLine);
    gLines.clear();
    EXPECT_EQ(seatIndexFromWire(5, "nturn"), 4);
    EXPECT_TRUE(gLines.empty());
    EXPECT_FALSE(seatIndexFromWire(9, "nturn"));
    EXPECT_FALSE(seatIndexFromWire(0, "sno"));
    // The sink is taken off before the ASSERT, which leaves the test on failure and would
    // otherwise keep it installed for later tests.
    engine::setLogSink(nullptr);
    // The good number 5 logged nothing, so the two bad ones account for both lines, each naming
    // its field.
    ASSERT_EQ(gLines.size(), 2u);
    EXPECT_NE(gLines[0].find("nturn"), std::string::npos);
    EXPECT_NE(gLines[1].find("sno"), std::string::npos);
}

struct Rotation {
    int seat, local, offset;
    SeatPlace place;
};

// Clockwise from the local player, who always sits at the bottom.
const Rotation kRotations[] = {
    {3, 3, 0, SeatPlace::BottomCentre}, {4, 3, 1, SeatPlace::LowerLeft},
    {0, 3, 2, SeatPlace::UpperLeft},    {1, 3, 3, SeatPlace::UpperRight},
    {2, 3, 4, SeatPlace::LowerRight},   {0, 0, 0, SeatPlace::BottomCentre},
    {4, 0, 4, SeatPlace::LowerRight},   {0, 4, 1, SeatPlace::LowerLeft},
};

// The offset is the distance from the local seat, wrapped at five: seat 0 seen from 3 is (0 - 3 +
// 5) % 5 = 2.
TEST(SeatNumbers, OffsetFromTheLocalSeatGivesThePlace) {
    for (const Rotation& r : kRotations) {
        SCOPED_TRACE(std::to_string(r.seat) + " from " + std::to_string(r.local));
        ASSERT_EQ(seatOffset(r.seat, r.local), r.offset);
        EXPECT_EQ(seatPlaceOfOffset(r.offset), r.place);
    }
    EXPECT_FALSE(seatOffset(5, 0));
    EXPECT_FALSE(seatOffset(0, -1));
    // Wrapping -5 would give a valid offset of 0, so the range has to be checked first.
    EXPECT_FALSE(seatOffset(-5, 0)) << "no modulo for bad indexes";
}

// Offsets 1 and 2 mirror 4 and 3: their x values, 300 and 980, add up to the window's width, and
// the heights 190 and 530 to its height. The local seat is at 635, 5 left of the middle.
TEST(SeatNumbers, PositionsOnTheWindow) {
    const engine::Size window(1280, 720);
    const struct {
        int offset;
        float x, y;
        bool left;
    } kPlaces[] = {
        {0, 635, 160, false}, {1, 300, 190, true},  {2, 300, 530, true},
        {3, 980, 530, false}, {4, 980, 190, false},
    };
    for (const auto& p : kPlaces) {
        const engine::Vec2 at = seatPosition(p.offset, window);
        EXPECT_FLOAT_EQ(at.x, p.x) << p.offset;
        EXPECT_FLOAT_EQ(at.y, p.y) << p.offset;
        EXPECT_EQ(isLeftSideOffset(p.offset), p.left) << p.offset;
    }
}

}  // namespace
