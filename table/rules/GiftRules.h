#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/Types.h"

// The gift shop's rules: what the own chips must cover, where gift m stands in the grid of
// four columns, and the picture path the server names gift m by.
namespace gifts {

inline constexpr int kColumns = 4;

// A gift to `receivers` people costs the price for each; the sum cannot overflow.
bool canPay(int chips, int price, size_t receivers);

// Rows of the grid: count / 4 + 1 (so a full last row is followed by an empty one).
int rows(int count);
// The centre of gift `number` (from 1) in the grid's inner container.
engine::Vec2 gridPosition(int number, int count);

// "/gifts/giftc1/gift%d.png" of gift `number`, and "gift%d.png", the file it is kept in.
std::string picturePath(int number);
std::string savedFileName(int number);
// The number of the gift whose picture path this is, or nothing for any other text.
std::optional<int> numberOfPicturePath(const std::string& path);
// The address of a picture path on the game server.
std::string pictureUrl(const std::string& host, const std::string& port, const std::string& path);

}  // namespace gifts
