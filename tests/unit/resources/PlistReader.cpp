/*
 * Turns the XML text of a sprite sheet's property list into a SheetDescription. A plist dict
 * stores its entries as flat siblings, a key element followed by its value, so lookups go through
 * valueOf rather than by element name. Text that does not parse, or lacks the frames or metadata
 * entry, returns early with valid still false. Missing smaller fields do not clear valid; they
 * keep their defaults, which the callers' own checks then catch.
 */
#include "PlistReader.h"

#include <pugixml.hpp>

#include <cstdio>

namespace {

// The value node that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::string(key.text().get()) == name) return key.next_sibling();
    // An empty pugixml node can be used like a real one: its text is "" and its name is "", so
    // callers may chain calls without checking.
    return {};
}

}  // namespace

SheetDescription readSheetPlist(const std::string& xml) {
    SheetDescription sheet;
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return sheet;
    pugi::xml_node root = doc.child("plist").child("dict");
    pugi::xml_node frames = valueOf(root, "frames"), meta = valueOf(root, "metadata");
    if (!frames || !meta) return sheet;
    sheet.format = valueOf(meta, "format").text().as_int();
    sheet.texture = valueOf(meta, "textureFileName").text().get();
    // When the text does not match the pattern, sscanf leaves the remaining numbers at 0.
    std::sscanf(valueOf(meta, "size").text().get(), "{%d,%d}", &sheet.width, &sheet.height);
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node dict = key.next_sibling("dict");
        SheetFrame f;
        std::sscanf(valueOf(dict, "frame").text().get(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.width,
                    &f.height);
        std::sscanf(valueOf(dict, "sourceSize").text().get(), "{%d,%d}", &f.sourceWidth,
                    &f.sourceHeight);
        // Plist booleans are elements, <true/> or <false/>, so the element's name is the value. A
        // missing entry has an empty name and counts as rotated.
        f.rotated = std::string(valueOf(dict, "rotated").name()) != "false";
        sheet.frames[key.text().get()] = f;
    }
    sheet.valid = true;
    return sheet;
}
