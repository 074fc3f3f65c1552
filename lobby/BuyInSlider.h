#pragma once

#include <cstddef>

// Which entry of a list of amounts (private boots, tournament buy-ins) a slider of 0 to 100
// selects. With n entries and step = 100 / n, a percentage p selects entry i - 1 for the
// smallest i with p <= i * step. So every percentage selects an entry: percentages past
// n * step (100 with three entries) select the last one, and a list longer than 100 entries
// (step 0) is spread evenly over the slider, the first at 0 and the last at 100.
namespace buyInSlider {

// The selected index, or -1 for an empty list. Percentages outside 0..100 are clamped.
int indexAt(int percent, size_t count);

// The percentage that shows entry `index`: step * (index + 1), and 0 for entry 0 when asked
// for the slider's start. -1 for an empty list or an index outside it.
int percentFor(int index, size_t count);

}  // namespace buyInSlider
