#pragma once

#include <cstddef>
#include <cstdint>

// The blur behind every loading layer: a stack blur of radius 127 over tightly packed 8-bit RGBA.
// Each output is the sum over a window of 255 pixels weighted 1, 2, ..., 128, ..., 2, 1, divided
// by 16384 (a shift by 14), first along every row and then along every column, with the edge
// pixels repeated past the border. All four channels are blurred alike, in integers.
constexpr int kStackBlurRadius = 127;

// Blurs `width` x `height` pixels in place. A null buffer or an empty size leaves it untouched.
void stackBlur(std::uint8_t* rgba, int width, int height);
