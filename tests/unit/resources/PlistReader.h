#pragma once

#include <map>
#include <string>

// The parts of a format-2 sprite-sheet property list that the checks look at.
struct SheetFrame {
    int x = 0, y = 0, width = 0, height = 0;
    int sourceWidth = 0, sourceHeight = 0;
    bool rotated = true;
};

struct SheetDescription {
    bool valid = false;
    int format = 0, width = 0, height = 0;
    std::string texture;
    std::map<std::string, SheetFrame> frames;
};

SheetDescription readSheetPlist(const std::string& xml);
