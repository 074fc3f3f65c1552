/*
 * Checks where a seat's parts and its three cards are placed. The first tests pick the kind of
 * seat and compare each part's point on a plate of 200 by 130, with left and right seats differing
 * in the gift panel. The last one works out the card fan from the seat's offset, the celebrity
 * flag and the card width. The y axis points up, so a negative y lies below the plate.
 */
#include "table/rules/SeatLayout.h"

#include <gtest/gtest.h>

namespace {

// The celebrity flag wins over the local one, so a local celebrity gets the celebrity layout.
TEST(SeatLayout, CelebrityOverridesTheLocalPlate) {
    EXPECT_EQ(seatKindOf(true, false), SeatKind::Local);
    EXPECT_EQ(seatKindOf(false, false), SeatKind::Other);
    EXPECT_EQ(seatKindOf(false, true), SeatKind::Celebrity);
    EXPECT_EQ(seatKindOf(true, true), SeatKind::Celebrity);
}

// Failures are reported at the lines of this helper, so the text passed in is what tells which
// part was wrong.
void expectAt(const engine::Vec2& got, float x, float y, const char* what) {
    EXPECT_FLOAT_EQ(got.x, x) << what;
    EXPECT_FLOAT_EQ(got.y, y) << what;
}

TEST(SeatLayout, PartsByKindOfSeat) {
    const engine::Size plate(200, 130);
    const SeatParts local = seatParts(SeatKind::Local, plate, false);
    expectAt(local.avatar, 25, 65, "local avatar");
    expectAt(local.timerPanel, 30, 130, "local timer");
    expectAt(local.crown, 150, 130, "local crown");
    expectAt(local.bottom, 25, 20, "local bottom");
    expectAt(local.name, 25, 116, "local name, above the avatar");
    // The expected value is written as the same float division the layout has to match, since 130
    // / 7.5 has no short decimal form.
    expectAt(local.giftPanel, 280, 130 / 7.5f, "local gift");

    const SeatParts left = seatParts(SeatKind::Other, plate, true);
    expectAt(left.avatar, 100, 65, "other avatar");
    expectAt(left.timerPanel, 0, 130, "other timer");
    expectAt(left.crown, 190, 130, "other crown");
    expectAt(left.header, 100, 130 / 1.165f, "other header");
    expectAt(left.bottom, 100, -14, "other bottom, below the plate");
    expectAt(left.name, 100, 20, "other name");
    expectAt(left.giftPanel, 20, 65, "gift of a left seat");
    expectAt(left.meterPanel, 90, 65, "meter");
    // The last argument marks a seat on the left side. For the same plate it moves the gift panel
    // from x 205 to x 20.
    expectAt(seatParts(SeatKind::Other, plate, false).giftPanel, 205, 65, "gift of a right seat");

    const SeatParts star = seatParts(SeatKind::Celebrity, plate, true);
    expectAt(star.timerPanel, 10, 90, "celebrity timer");
    expectAt(star.crown, 190, 130, "celebrity crown");
    expectAt(star.bottom, 100, -14, "celebrity bottom, below the plate");
    expectAt(star.name, 100, 130 / 9.0f, "celebrity name");
    expectAt(star.giftPanel, 0, 65, "celebrity gift, left");
    expectAt(seatParts(SeatKind::Celebrity, plate, false).giftPanel, 205, 65,
             "celebrity gift, right");
}

// The middle card sits on the base x and 5 higher, and its neighbours lie one spread to each side.
// With a card width of 120 the local fan spreads 0.5 * 120 / 3 = 20, giving x 195, 215 and 235;
// the others spread 24. The celebrity flag moves the base point only: at offset 1 from (180, 20)
// to (220, 60).
TEST(SeatLayout, CardsFanOutFromTheBasePoint) {
    const float cw = 120;
    const struct {
        int offset;
        bool celebrity;
        float x0, y0, spread;
    } kFans[] = {
        {0, false, 215, 20, 0.5f * cw / 3},    {1, false, 180, 20, 0.5f * cw / 2.5f},
        {2, false, 180, 20, 0.5f * cw / 2.5f}, {3, false, -50, 20, 0.5f * cw / 2.5f},
        {4, false, -50, 20, 0.5f * cw / 2.5f}, {1, true, 220, 60, 0.5f * cw / 2.5f},
        {4, true, -50, 60, 0.5f * cw / 2.5f},
    };
    for (const auto& f : kFans) {
        const SeatCardLayout layout = seatCardLayout(f.offset, f.celebrity, cw);
        SCOPED_TRACE(f.offset);
        expectAt(seatCardPosition(layout, 0), f.x0 - f.spread, f.y0, "first card");
        expectAt(seatCardPosition(layout, 1), f.x0, f.y0 + 5, "second card");
        expectAt(seatCardPosition(layout, 2), f.x0 + f.spread, f.y0, "third card");
    }
}

}  // namespace
