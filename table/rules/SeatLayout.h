#pragma once

#include "engine/base/Types.h"

// Where the parts of a seat stand on its background, and where its three cards lie. Pure
// numbers: the seat panel builds its nodes from them.

enum class SeatKind { Local, Other, Celebrity };

// A celebrity seat ("C") looks the same wherever it sits, the local seat has its own plate.
SeatKind seatKindOf(bool isLocalSeat, bool isCelebrity);

struct SeatParts {
    engine::Vec2 avatar;  // unused for a celebrity: the avatar is hidden
    engine::Vec2 timerPanel;
    engine::Vec2 crown;
    engine::Vec2 header;
    engine::Vec2 bottom;
    engine::Vec2 name;
    engine::Vec2 giftPanel;
    engine::Vec2 meterPanel;
};

// `background` is the background's size; `leftOfCentre` says whether the seat stands left of
// the table's centre line (it decides the side of the gift panel).
SeatParts seatParts(SeatKind kind, const engine::Size& background, bool leftOfCentre);

struct SeatCardLayout {
    engine::Vec2 base;  // the middle card's base point before its 5 point lift
    float spread = 0;   // distance of the outer cards from the middle one
};

// `cardWidth` is the unscaled width of a card face.
SeatCardLayout seatCardLayout(int offset, bool isCelebrity, float cardWidth);
// Card 0 left, 1 in the middle raised by 5 points, 2 right.
engine::Vec2 seatCardPosition(const SeatCardLayout& layout, int position);
