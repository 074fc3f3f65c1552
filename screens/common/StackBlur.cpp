#include "screens/common/StackBlur.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kRadius = kStackBlurRadius;
constexpr int kWindow = 2 * kRadius + 1;
constexpr int kShift = 14;  // log2((kRadius + 1)^2): the weights sum to 16384
static_assert((kRadius + 1) * (kRadius + 1) == 1 << kShift, "the division must stay a shift");

// One pixel's four channels as 32-bit lanes (255 * 16384 fits easily).
typedef std::uint32_t Lanes __attribute__((vector_size(16)));

// Lines are blurred four at a time: four neighbouring column pixels are one 16-byte load, and
// four independent chains of running sums keep the processor busy.
constexpr int kGroup = 4;
struct Group {
    Lanes px[kGroup];
};

[[gnu::always_inline]] inline Lanes widen(std::uint32_t packed) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(packed));
    return reinterpret_cast<Lanes>(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
#else
    std::uint8_t b[4];
    std::memcpy(b, &packed, 4);
    return Lanes{b[0], b[1], b[2], b[3]};
#endif
}

[[gnu::always_inline]] inline std::uint32_t narrow(Lanes sum) {
    const Lanes v = sum >> kShift;
#if defined(__SSE2__)
    const __m128i words =
        _mm_packs_epi32(reinterpret_cast<__m128i>(v), reinterpret_cast<__m128i>(v));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                               static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3])};
    std::uint32_t packed;
    std::memcpy(&packed, b, 4);
    return packed;
#endif
}

// Where the pixels of K lines lie: line k starts at base + k * lineStep and its pixels are
// pixelStep bytes apart. Neighbouring lines (lineStep 4) are read and written in one go.
template <int K, bool Neighbours>
struct Lines {
    std::uint8_t* base;
    std::ptrdiff_t lineStep, pixelStep;

    [[gnu::always_inline]] void load(int pos, Lanes* out) const {
        const std::uint8_t* p = base + pos * pixelStep;
#if defined(__SSE2__)
        if constexpr (K == 4 && Neighbours) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i lo = _mm_unpacklo_epi8(bytes, zero), hi = _mm_unpackhi_epi8(bytes, zero);
            out[0] = reinterpret_cast<Lanes>(_mm_unpacklo_epi16(lo, zero));
            out[1] = reinterpret_cast<Lanes>(_mm_unpackhi_epi16(lo, zero));
            out[2] = reinterpret_cast<Lanes>(_mm_unpacklo_epi16(hi, zero));
            out[3] = reinterpret_cast<Lanes>(_mm_unpackhi_epi16(hi, zero));
            return;
        }
#endif
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) {
            std::uint32_t packed;
            std::memcpy(&packed, p + k * lineStep, 4);
            out[k] = widen(packed);
        }
    }

    [[gnu::always_inline]] void store(int pos, const Lanes* sums) const {
        std::uint8_t* p = base + pos * pixelStep;
#if defined(__SSE2__)
        if constexpr (K == 4 && Neighbours) {
            auto words = [&](int a) {
                return _mm_packs_epi32(reinterpret_cast<__m128i>(sums[a] >> kShift),
                                       reinterpret_cast<__m128i>(sums[a + 1] >> kShift));
            };
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(words(0), words(2)));
            return;
        }
#endif
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) {
            const std::uint32_t packed = narrow(sums[k]);
            std::memcpy(p + k * lineStep, &packed, 4);
        }
    }
};

// Blurs K parallel lines of `length` pixels in place. Positions before the first pixel repeat
// it and positions after the last repeat that one. `ring` keeps the original pixels 1..last of
// the current window (slot = position mod kWindow), because the picture already holds outputs
// where the oldest of them lay.
//
// Per line: `sum` is the weighted window; `delta` is what it changes by when the window moves
// on, less the pixel coming in: the right half's sum minus the left half's (with the centre).
template <int K, bool Neighbours>
void blurLines(const Lines<K, Neighbours>& lines, int length, Group* ring) {
    const int last = length - 1;
    Lanes first[K], edge[K], sum[K], delta[K];
    lines.load(0, first);
    lines.load(last, edge);
#pragma GCC unroll 4
    for (int k = 0; k < K; ++k) {
        // Positions -r..0, all the first pixel, weigh 1..r+1 and form the left half.
        sum[k] = first[k] * static_cast<std::uint32_t>((kRadius + 1) * (kRadius + 2) / 2);
        delta[k] = first[k] * (0u - static_cast<std::uint32_t>(kRadius + 1));
    }
    for (int i = 1; i <= kRadius; ++i) {
        Lanes p[K];
        if (i <= last) {
            lines.load(i, p);
#pragma GCC unroll 4
            for (int k = 0; k < K; ++k)
                ring[i].px[k] = p[k];
        } else {
#pragma GCC unroll 4
            for (int k = 0; k < K; ++k)
                p[k] = edge[k];
        }
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) {
            sum[k] += p[k] * static_cast<std::uint32_t>(kRadius + 1 - i);
            delta[k] += p[k];
        }
    }

    int outSlot = kWindow - kRadius;  // slot of position x - r (meaningful once it is >= 1)
    int centreSlot = 1;               // slot of position x + 1
    for (int x = 0; x < last; ++x) {
        lines.store(x, sum);
        const int incoming = x + kRadius + 1;
        Lanes in[K];
        if (incoming <= last) {
            lines.load(incoming, in);
        } else {
#pragma GCC unroll 4
            for (int k = 0; k < K; ++k)
                in[k] = edge[k];
        }
        const bool outInRing = x - kRadius >= 1;
#pragma GCC unroll 4
        for (int k = 0; k < K; ++k) {
            // The window moves on: `in` joins the right half, the old pixel leaves the left
            // half, and the centre-to-be crosses from the right half to the left.
            const Lanes out = outInRing ? ring[outSlot].px[k] : first[k];
            const Lanes centre = ring[centreSlot].px[k];
            const Lanes step = delta[k] + in[k];
            sum[k] += step;
            delta[k] = step + out - centre - centre;
        }
        if (incoming <= last) {
#pragma GCC unroll 4
            for (int k = 0; k < K; ++k)
                ring[outSlot].px[k] = in[k];
        }
        if (++outSlot == kWindow) outSlot = 0;
        if (++centreSlot == kWindow) centreSlot = 0;
    }
    lines.store(last, sum);
}

// Blurs `count` lines, kGroup at a time and the rest one by one.
template <bool Neighbours>
void blurAll(std::uint8_t* base, int count, std::ptrdiff_t lineStep, std::ptrdiff_t pixelStep,
             int length, Group* ring) {
    int line = 0;
    for (; line + kGroup <= count; line += kGroup) {
        blurLines(Lines<kGroup, Neighbours>{base + line * lineStep, lineStep, pixelStep}, length,
                  ring);
    }
    for (; line < count; ++line) {
        blurLines(Lines<1, false>{base + line * lineStep, lineStep, pixelStep}, length, ring);
    }
}

}  // namespace

void stackBlur(std::uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) return;
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(width) * 4;
    std::vector<Group> ring(kWindow);  // one ring for every line of both passes
    blurAll<false>(rgba, height, stride, 4, width, ring.data());
    blurAll<true>(rgba, width, 4, stride, height, ring.data());
}
