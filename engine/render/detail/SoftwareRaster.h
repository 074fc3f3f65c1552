#pragma once

#include <cstdint>

namespace engine {
namespace raster {

// Straight-alpha RGBA bytes, rows from the top.
struct Target {
    uint8_t* pixels;
    int width, height, pitch;  // pitch in bytes
};

struct Picture {
    const uint8_t* pixels;  // RGBA, tightly packed
    int width, height;
};

// Pixels x0 <= x < x1, y0 <= y < y1.
struct ClipBox {
    int x0, y0, x1, y1;
};

// A triangle corner in target pixels (y down) with its texture coordinate (0..1).
struct Corner {
    float x, y;
    float u, v;
};

struct Rgba {
    uint8_t r, g, b, a;
};

// Paints the pixels whose centres lie inside triangle a, b, c (left and top edges inside,
// right and bottom edges outside, so triangles that share an edge paint each pixel once) and
// inside `clip`. Each gets the nearest texel of `picture` at its centre (plain white without a
// picture) times `color`, blended over the target as straight alpha ("source over").
//
// SDL's software renderer reaches the same pixels through a temporary surface per triangle
// and a per-pixel format conversion; drawing straight into the frame is several times faster
// for turned pictures, tinted copies and translucent fills, which the screens draw every frame.
void fillTriangle(const Target& target, const ClipBox& clip, const Picture* picture,
                  const Corner& a, const Corner& b, const Corner& c, Rgba color);

}  // namespace raster
}  // namespace engine
