#include "table/rules/SeatLayout.h"

#include "table/rules/SeatNumbers.h"

SeatKind seatKindOf(bool isLocalSeat, bool isCelebrity) {
    if (isCelebrity) return SeatKind::Celebrity;
    return isLocalSeat ? SeatKind::Local : SeatKind::Other;
}

namespace {

// The name and the amount would share one spot under the avatar and cover each other, so
// the amount hangs just below the plate, and on the local seat (where the cards take the
// space under the name) the name goes above the avatar. Half a line of the 20 point label.
constexpr float kHalfLine = 14;

}  // namespace

SeatParts seatParts(SeatKind kind, const engine::Size& background, bool leftOfCentre) {
    const float w = background.width, h = background.height;
    SeatParts p;
    p.avatar = {w / 2, h / 2};
    p.timerPanel = {0, h};
    p.crown = {w - 10, h};
    p.header = {w / 2, h / 1.165f};
    p.bottom = {w / 2, -kHalfLine};
    p.name = {w / 2, h / 6.5f};
    p.giftPanel = leftOfCentre ? engine::Vec2(w / 2 - 80, h / 2) : engine::Vec2(w + 5, h / 2);
    p.meterPanel = {w / 2 - 10, h / 2};
    switch (kind) {
        case SeatKind::Local:
            p.avatar = {w / 2 - 75, h / 2};
            p.timerPanel = {30, h};
            p.crown = {w - 50, h};
            p.bottom = {w / 2 - 75, h / 6.5f};
            p.name = {w / 2 - 75, h - kHalfLine};
            p.giftPanel = {280, h / 7.5f};
            break;
        case SeatKind::Celebrity:
            p.timerPanel = {10, h - 40};
            p.name = {w / 2, h / 9};
            if (leftOfCentre) p.giftPanel = {w / 2 - 100, h / 2};
            break;
        case SeatKind::Other:
            break;
    }
    return p;
}

SeatCardLayout seatCardLayout(int offset, bool isCelebrity, float cardWidth) {
    SeatCardLayout layout;
    const SeatPlace place = seatPlaceOfOffset(offset);
    float x0 = -50;
    if (place == SeatPlace::BottomCentre) {
        x0 = 215;
    } else if (isLeftSideOffset(offset)) {
        x0 = isCelebrity ? 220 : 180;
    }
    layout.base = {x0, isCelebrity ? 60.0f : 20.0f};
    layout.spread =
        place == SeatPlace::BottomCentre ? 0.5f * cardWidth / 3 : 0.5f * cardWidth / 2.5f;
    return layout;
}

engine::Vec2 seatCardPosition(const SeatCardLayout& layout, int position) {
    switch (position) {
        case 0:
            return {layout.base.x - layout.spread, layout.base.y};
        case 1:
            return {layout.base.x, layout.base.y + 5};
        default:
            return {layout.base.x + layout.spread, layout.base.y};
    }
}
