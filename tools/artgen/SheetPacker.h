#pragma once

#include <string>
#include <vector>

namespace artgen {

struct PackedFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct PackedSheet {
    int width = 0, height = 0;
    std::vector<PackedFrame> frames;  // same order as the input
};

// Shelf packing, tallest first, never rotated, `padding` clear pixels around every frame.
// Frames wider than maxWidth still get a row of their own.
PackedSheet packFrames(const std::vector<PackedFrame>& sizes, int maxWidth, int padding);

// The XML property list (format 2) that describes `sheet` over the texture file `texture`.
std::string sheetPlist(const PackedSheet& sheet, const std::string& texture);

}  // namespace artgen
