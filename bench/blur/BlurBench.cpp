// The loading layer's blur of a full 1280 x 720 screen, next to two plain copies of the same
// picture: the memory traffic of two passes that no blur can beat.
#include "screens/common/StackBlur.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The same picture as picture.mjs, so the JavaScript peer blurs identical input.
std::vector<std::uint8_t> samplePicture() {
    // Four bytes per pixel make 3,686,400 bytes; the cast makes the whole product a size_t.
    std::vector<std::uint8_t> p(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* px = &p[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            // Shifting by 5 gives squares of 32 pixels, and every other one adds 96. At x = 40, y
            // = 0 the sum is 1, so check is 96, the first byte is 7 + 96 = 103 and the fourth is
            // 159.
            const int check = (((x >> 5) + (y >> 5)) & 1) ? 96 : 0;
            // The mask wraps instead of clamping: at x = 1000, y = 0 the sum 199 + 96 = 295
            // becomes 39, which adds hard edges to the gradient.
            px[0] = static_cast<std::uint8_t>((x * 255 / kWidth + check) & 255);
            px[1] = static_cast<std::uint8_t>((y * 255 / kHeight) & 255);
            px[2] = static_cast<std::uint8_t>((x + y + check) & 255);
            px[3] = static_cast<std::uint8_t>(255 - check);
        }
    }
    return p;
}

// Times the blur alone, on a fresh picture in each iteration.
void BM_StackBlur1280x720(benchmark::State& state) {
    const std::vector<std::uint8_t> source = samplePicture();
    std::vector<std::uint8_t> picture = source;
    for (auto _ : state) {
        state.PauseTiming();
        // stackBlur works in place, so without this copy each iteration would blur the previous
        // result. The timer is paused to keep the copy out of the measurement.
        picture = source;
        state.ResumeTiming();
        stackBlur(picture.data(), kWidth, kHeight);
        // Together with ClobberMemory this makes the written pixels count as used, so the compiler
        // cannot drop the work.
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
    // Counts the picture once per iteration, as the copy benchmark does, so the two throughput
    // figures compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}

// Copies the picture out and back. It ends each iteration with the bytes it started with, so no
// reset or paused timer is needed.
void BM_TwoPassCopy1280x720(benchmark::State& state) {
    std::vector<std::uint8_t> picture = samplePicture();
    std::vector<std::uint8_t> scratch(picture.size());
    for (auto _ : state) {
        std::memcpy(scratch.data(), picture.data(), picture.size());
        // Forces the first copy to reach memory before the second one reads it back.
        benchmark::ClobberMemory();
        std::memcpy(picture.data(), scratch.data(), picture.size());
        benchmark::DoNotOptimize(picture.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(picture.size()));
}

// Nine repetitions with only the aggregates reported, so that the spread between runs shows next
// to the mean and median.
BENCHMARK(BM_StackBlur1280x720)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TwoPassCopy1280x720)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

// Supplies main(), which runs the two benchmarks registered above during static initialisation.
BENCHMARK_MAIN();
