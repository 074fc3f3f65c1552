#pragma once

#include <array>

namespace engine {
namespace nineslice {

// One axis of a nine-slice picture: the three bands of the source (in picture units) and where
// they land in the drawn size. Caps keep their size while they fit and shrink in proportion
// when the drawn size is smaller than both caps together.
struct Axis {
    std::array<float, 4> source;  // 0, cap start, cap end, picture size
    std::array<float, 4> target;  // 0, ..., drawn size
};

// `capStart` and `capLength` give the stretched middle band; a band outside the picture or of
// no length falls back to the middle third (in whole pixels).
Axis splitAxis(float pictureSize, float capStart, float capLength, float drawnSize);

}  // namespace nineslice
}  // namespace engine
