#include "engine/ui/detail/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace nineslice {

Axis splitAxis(float pictureSize, float capStart, float capLength, float drawnSize) {
    // Not-a-number sizes count as 0.
    const float size = pictureSize > 0 ? pictureSize : 0;
    const float drawn = drawnSize > 0 ? drawnSize : 0;
    if (!(capLength > 0) || !(capStart >= 0) || capStart + capLength > size) {
        // Whole pixels, so that each part copies whole pixels of the picture.
        capStart = std::floor(size / 3);
        capLength = size - 2 * capStart;
    }
    float low = capStart;
    float high = size - capStart - capLength;
    if (low + high > drawn && low + high > 0) {
        const float shrink = drawn / (low + high);
        low *= shrink;
        high *= shrink;
    }
    return {{0, capStart, capStart + capLength, size}, {0, low, drawn - high, drawn}};
}

}  // namespace nineslice
}  // namespace engine
