/*
 * Places frames on a sheet in rows and describes the result as a property list. packFrames fills
 * in each frame's position and the sheet's size; sheetPlist then only formats those numbers, so it
 * must be given a sheet that is already packed. Both give output that does not depend on the
 * platform's handling of ties as long as frame names are unique.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace artgen {

PackedSheet packFrames(const std::vector<PackedFrame>& sizes, int maxWidth, int padding) {
    PackedSheet sheet;
    sheet.frames = sizes;
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices rather than frames, so sheet.frames keeps the caller's order. Placing the
    // tallest first means the first frame of a row sets its height and later ones fit under it.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].name < sizes[b].name;
    });
    int x = 0, y = 0, shelfHeight = 0;
    for (size_t i : order) {
        PackedFrame& f = sheet.frames[i];
        // With padding 1, a 100 x 50 frame takes a 102 x 52 cell. The first sits at (1, 1) and its
        // neighbour at x = 103, leaving two clear pixels between them.
        const int w = f.width + 2 * padding, h = f.height + 2 * padding;
        // The x > 0 test stops an overwide frame from opening a new row when the current one is
        // still empty.
        if (x > 0 && x + w > maxWidth) {
            y += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        f.x = x + padding;
        f.y = y + padding;
        x += w;
        shelfHeight = std::max(shelfHeight, h);
        // The width is the widest row in use, not maxWidth, and exceeds maxWidth when a single
        // cell does.
        sheet.width = std::max(sheet.width, x);
    }
    // y is the top of the last row, whose height has not been added yet. Empty input gives 0 x 0.
    sheet.height = y + shelfHeight;
    return sheet;
}

namespace {

// Works one character at a time, so the ampersands it inserts are not escaped again: "a&b" becomes
// "a&amp;b".
std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

std::string sheetPlist(const PackedSheet& sheet, const std::string& texture) {
    // Pointers allow sorting by name without copying frames or touching the sheet's own order.
    std::vector<const PackedFrame*> byName;
    for (const PackedFrame& f : sheet.frames)
        byName.push_back(&f);
    std::sort(byName.begin(), byName.end(),
              [](const PackedFrame* a, const PackedFrame* b) { return a->name < b->name; });
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "    <key>frames</key>\n    <dict>\n";
    for (const PackedFrame* f : byName) {
        out << "        <key>" << escape(f->name) << "</key>\n        <dict>\n"
            << "            <key>frame</key>\n            <string>{{" << f->x << "," << f->y
            << "},{" << f->width << "," << f->height << "}}</string>\n"
            << "            <key>offset</key>\n            <string>{0,0}</string>\n"
            << "            <key>rotated</key>\n            <false/>\n"
            << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f->width
            << "," << f->height << "}}</string>\n"
            << "            <key>sourceSize</key>\n            <string>{" << f->width << ","
            << f->height << "}</string>\n        </dict>\n";
    }
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key>\n        <integer>2</integer>\n"
        << "        <key>size</key>\n        <string>{" << sheet.width << "," << sheet.height
        << "}</string>\n"
        << "        <key>textureFileName</key>\n        <string>" << escape(texture)
        << "</string>\n    </dict>\n</dict>\n</plist>\n";
    return out.str();
}

}  // namespace artgen
