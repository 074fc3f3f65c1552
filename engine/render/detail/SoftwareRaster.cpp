#include "engine/render/detail/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace raster {

namespace {

// Every byte of a straight-alpha "source over" obeys out = (s * a + d * (255 - a)) / 255, the
// alpha byte with s = 255; so all four bytes go through the same lanes, in any byte order.
constexpr uint8_t kOpaqueAlphaBytes[4] = {0, 0, 0, 255};

inline uint32_t alphaBit() {
    uint32_t word;
    std::memcpy(&word, kOpaqueAlphaBytes, 4);
    return word;
}

// x / 255 rounded, for x up to 255 * 255.
inline uint32_t divide255(uint32_t x) {
    const uint32_t t = x + 128;
    return (t + (t >> 8)) >> 8;
}

// The same sums as the four-pixel path, so both give the same bytes.
inline void blendOne(uint8_t* d, const uint8_t* s) {
    const uint32_t a = s[3];
    if (a == 0) return;
    const uint32_t rest = 255 - a;
    for (int k = 0; k < 3; ++k)
        d[k] = uint8_t(divide255(s[k] * a + d[k] * rest));
    d[3] = uint8_t(divide255(255 * a + d[3] * rest));
}

// `source` over `d` for `n` pixels (RGBA words, straight alpha).
void blendRow(uint8_t* d, const uint32_t* source, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(alphaBit()));
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    // x / 255 rounded, for 16-bit lanes holding at most 255 * 255.
    auto divide = [half](__m128i x) {
        const __m128i t = _mm_add_epi16(x, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    auto mix = [&](__m128i s, __m128i raw, __m128i dst) {
        __m128i a = _mm_shufflelo_epi16(raw, _MM_SHUFFLE(3, 3, 3, 3));
        a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i rest = _mm_sub_epi16(full, a);
        return divide(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(dst, rest)));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        __m128i* at = reinterpret_cast<__m128i*>(d + size_t(i) * 4);
        // Most texels of a picture are opaque or clear, and the sums give back the source or
        // the target for those: four of a kind skip them.
        const __m128i alpha = _mm_and_si128(raw, opaque);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(alpha, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(alpha, opaque)) == 0xFFFF) {
            _mm_storeu_si128(at, raw);
            continue;
        }
        const __m128i s = _mm_or_si128(raw, opaque);
        const __m128i dst = _mm_loadu_si128(at);
        const __m128i low = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(raw, zero),
                                _mm_unpacklo_epi8(dst, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(raw, zero),
                                 _mm_unpackhi_epi8(dst, zero));
        _mm_storeu_si128(at, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < n; ++i)
        blendOne(d + size_t(i) * 4, reinterpret_cast<const uint8_t*>(source + i));
}

// The texels times the colour, in place.
void tint(uint32_t* words, int n, Rgba color) {
    for (int i = 0; i < n; ++i) {
        uint8_t* p = reinterpret_cast<uint8_t*>(words + i);
        p[0] = uint8_t(divide255(p[0] * color.r));
        p[1] = uint8_t(divide255(p[1] * color.g));
        p[2] = uint8_t(divide255(p[2] * color.b));
        p[3] = uint8_t(divide255(p[3] * color.a));
    }
}

// Where the edge p-q crosses the row through `y`. The ends are taken in one fixed order, so
// two triangles sharing the edge get the very same x and split its pixels without a gap.
double crossing(const Corner& p, const Corner& q, double y) {
    const bool swap = q.y < p.y || (q.y == p.y && q.x < p.x);
    const Corner& s = swap ? q : p;
    const Corner& e = swap ? p : q;
    return s.x + (y - s.y) * (double(e.x) - s.x) / (double(e.y) - s.y);
}

// The first pixel index whose centre is at or past `edge`, kept within lo..hi.
int firstCentreFrom(double edge, int lo, int hi) {
    const double index = std::ceil(edge - 0.5);
    if (!(index > lo)) return lo;  // also NaN
    if (index > hi) return hi;
    return int(index);
}

// Texel coordinates as an affine function of the target position.
struct TexelMap {
    double u0, v0, x0, y0;
    double dudx, dudy, dvdx, dvdy;
};

bool mapOf(const Corner& a, const Corner& b, const Corner& c, const Picture& picture,
           TexelMap& out) {
    const double w = picture.width, h = picture.height;
    const double x1 = double(b.x) - a.x, y1 = double(b.y) - a.y;
    const double x2 = double(c.x) - a.x, y2 = double(c.y) - a.y;
    const double det = x1 * y2 - x2 * y1;
    if (det == 0 || !std::isfinite(det)) return false;
    const double u1 = (double(b.u) - a.u) * w, u2 = (double(c.u) - a.u) * w;
    const double v1 = (double(b.v) - a.v) * h, v2 = (double(c.v) - a.v) * h;
    out = TexelMap{double(a.u) * w,
                   double(a.v) * h,
                   a.x,
                   a.y,
                   (u1 * y2 - u2 * y1) / det,
                   (u2 * x1 - u1 * x2) / det,
                   (v1 * y2 - v2 * y1) / det,
                   (v2 * x1 - v1 * x2) / det};
    return std::isfinite(out.dudx) && std::isfinite(out.dudy) && std::isfinite(out.dvdx) &&
           std::isfinite(out.dvdy);
}

// Texel positions in 16.16 fixed point: exact enough within a span, and no float-to-int
// conversion per pixel.
constexpr double kFixedOne = 65536;

int64_t toFixed(double texel, int size) {
    return int64_t(std::clamp(texel, -1.0, double(size) + 1) * kFixedOne);
}

inline int texelIndex(int64_t fixed, int size) {
    const int64_t i = fixed >> 16;
    if (i < 0) return 0;
    return i < size ? int(i) : size - 1;
}

// Spans are painted in pieces of this many pixels: texels gathered, then blended together.
constexpr int kPiece = 64;

void paintSpan(uint8_t* row, int x0, int x1, double yc, const Picture* picture, const TexelMap& map,
               Rgba color) {
    uint32_t words[kPiece];
    uint8_t* d = row + size_t(x0) * 4;
    if (!picture) {
        const uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
        std::memcpy(words, bytes, 4);
        std::fill(words + 1, words + kPiece, words[0]);
        for (int x = x0; x < x1; x += kPiece) {
            const int n = std::min(kPiece, x1 - x);
            blendRow(d + size_t(x - x0) * 4, words, n);
        }
        return;
    }
    const double xc = x0 + 0.5;
    const int w = picture->width, h = picture->height;
    // Pixels inside the triangle map into the texture, so the sums stay near it; a span is
    // at most a few thousand pixels, so 64 bits cannot overflow whatever the steps.
    int64_t u = toFixed(map.u0 + map.dudx * (xc - map.x0) + map.dudy * (yc - map.y0), w);
    int64_t v = toFixed(map.v0 + map.dvdx * (xc - map.x0) + map.dvdy * (yc - map.y0), h);
    const int64_t du = int64_t(std::clamp(map.dudx, -double(w), double(w)) * kFixedOne);
    const int64_t dv = int64_t(std::clamp(map.dvdx, -double(h), double(h)) * kFixedOne);
    const bool white = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    const size_t stride = size_t(w) * 4;
    // A row of an upright copy at its own size reads texels side by side.
    const bool contiguous = dv == 0 && du == int64_t(kFixedOne) && (u >> 16) >= 0 &&
                            (u >> 16) + (x1 - x0) <= w && (v >> 16) >= 0 && (v >> 16) < h;
    for (int x = x0; x < x1; x += kPiece) {
        const int n = std::min(kPiece, x1 - x);
        const uint32_t* piece = words;
        if (contiguous) {
            const uint8_t* texels =
                picture->pixels + size_t(v >> 16) * stride + size_t(u >> 16) * 4;
            u += du * n;
            if (white)
                piece = reinterpret_cast<const uint32_t*>(texels);  // blended as they are
            else
                std::memcpy(words, texels, size_t(n) * 4);
        } else {
            for (int i = 0; i < n; ++i) {
                std::memcpy(words + i,
                            picture->pixels + size_t(texelIndex(v, h)) * stride +
                                size_t(texelIndex(u, w)) * 4,
                            4);
                u += du;
                v += dv;
            }
        }
        if (!white) tint(words, n, color);
        blendRow(d + size_t(x - x0) * 4, piece, n);
    }
}

}  // namespace

void fillTriangle(const Target& target, const ClipBox& clip, const Picture* picture,
                  const Corner& a, const Corner& b, const Corner& c, Rgba color) {
    if (color.a == 0) return;
    if (picture && (!picture->pixels || picture->width <= 0 || picture->height <= 0)) return;
    const int left = std::max(clip.x0, 0), right = std::min(clip.x1, target.width);
    const int top = std::max(clip.y0, 0), bottom = std::min(clip.y1, target.height);
    if (left >= right || top >= bottom) return;
    for (const Corner* p : {&a, &b, &c})
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
    TexelMap map{};
    if (picture && !mapOf(a, b, c, *picture, map)) return;

    const Corner* v[3] = {&a, &b, &c};
    std::sort(v, v + 3, [](const Corner* p, const Corner* q) { return p->y < q->y; });
    const int rowFrom = firstCentreFrom(v[0]->y, top, bottom);
    const int rowTo = firstCentreFrom(v[2]->y, top, bottom);
    for (int py = rowFrom; py < rowTo; ++py) {
        const double yc = py + 0.5;
        const double across = crossing(*v[0], *v[2], yc);
        const double shortSide =
            yc < v[1]->y ? crossing(*v[0], *v[1], yc) : crossing(*v[1], *v[2], yc);
        const int x0 = firstCentreFrom(std::min(across, shortSide), left, right);
        const int x1 = firstCentreFrom(std::max(across, shortSide), left, right);
        if (x0 >= x1) continue;
        paintSpan(target.pixels + size_t(py) * target.pitch, x0, x1, yc, picture, map, color);
    }
}

}  // namespace raster
}  // namespace engine
