#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
namespace sheet {

struct Frame {
    std::string name;
    Rect rect;  // in texture pixels from the top left, unrotated size
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

struct Sheet {
    std::vector<Frame> frames;
    std::string textureFileName;  // from the metadata; may be empty
};

// Reads an XML property-list sprite sheet (format 2 keys, or the format 3 names). Frames
// with unreadable geometry are skipped; false with `error` set when the text is not a sheet.
bool parse(const std::string& xml, Sheet& out, std::string& error);

// "{x,y}" and "{{x,y},{w,h}}", spaces allowed; false on anything else or non-finite numbers.
bool parseVec2(const std::string& text, Vec2& out);
bool parseRect(const std::string& text, Rect& out);

}  // namespace sheet
}  // namespace engine
