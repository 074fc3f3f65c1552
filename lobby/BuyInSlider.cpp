#include "lobby/BuyInSlider.h"

#include <algorithm>

namespace buyInSlider {

namespace {
constexpr int kFull = 100;
}  // namespace

int indexAt(int percent, size_t count) {
    if (count == 0) return -1;
    const int n = static_cast<int>(std::min<size_t>(count, kFull + 1));
    const int p = std::clamp(percent, 0, kFull);
    if (count > kFull) {
        // One slider step per entry is not possible: p / 100 of the way through the list.
        return static_cast<int>(static_cast<long long>(p) * (static_cast<long long>(count) - 1) /
                                kFull);
    }
    const int step = kFull / n;
    const int i = (p + step - 1) / step;  // smallest i with p <= i * step
    return std::clamp(i, 1, n) - 1;
}

int percentFor(int index, size_t count) {
    if (count == 0 || index < 0 || static_cast<size_t>(index) >= count) return -1;
    if (count > kFull) {
        const long long last = static_cast<long long>(count) - 1;
        return static_cast<int>((static_cast<long long>(index) * kFull + last - 1) / last);
    }
    return kFull / static_cast<int>(count) * (index + 1);
}

}  // namespace buyInSlider
