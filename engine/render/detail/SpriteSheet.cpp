/*
 * Turns the XML text of a property-list sprite sheet into a Sheet. parse walks the frames
 * dictionary and hands each entry to readFrame, which looks values up by key and passes their text
 * to parseRect and parseVec2. Both of those rest on readNumbers. A broken document fails the whole
 * parse, while a broken frame is only left out.
 */
#include "engine/render/detail/SpriteSheet.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace sheet {

namespace {

// Reads numbers separated by commas and braces; `count` of them, nothing else.
bool readNumbers(const std::string& text, float* out, int count) {
    // Braces and commas count as plain separators, so nesting isn't checked: "{{1,2},{3,4}}" and
    // "1 2 3 4" both give four numbers.
    int found = 0;
    const char* p = text.c_str();
    while (*p) {
        char c = *p;
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // Testing found against count before the store keeps a surplus number from being written
        // past the end of out.
        if (end == p || !std::isfinite(v) || found == count) return false;
        out[found++] = float(v);
        p = end;
    }
    return found == count;
}

// A property list stores each value as the element right after its key. A missing key gives a null
// node, whose name and text pugixml reports as empty strings, so callers can read the result
// unchecked.
pugi::xml_node valueFor(const pugi::xml_node& dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (std::strcmp(k.child_value(), key) == 0) return k.next_sibling();
    return pugi::xml_node();
}

std::string stringFor(const pugi::xml_node& dict, const char* key) {
    return valueFor(dict, key).child_value();
}

// Booleans are written as an empty element named true or false, so the name is compared, not the
// text; a missing key reads as false.
bool boolFor(const pugi::xml_node& dict, const char* key) {
    return std::strcmp(valueFor(dict, key).name(), "true") == 0;
}

// The key names are chosen per frame by whether textureRect is present. Only the rectangle is
// required: a bad offset becomes zero, and a bad source size becomes the rectangle's size.
bool readFrame(const pugi::xml_node& dict, Frame& frame) {
    const bool format3 = bool(valueFor(dict, "textureRect"));
    const char* rectKey = format3 ? "textureRect" : "frame";
    if (!parseRect(stringFor(dict, rectKey), frame.rect)) return false;
    if (frame.rect.size.width <= 0 || frame.rect.size.height <= 0 || frame.rect.origin.x < 0 ||
        frame.rect.origin.y < 0)
        return false;
    frame.rotated = boolFor(dict, format3 ? "textureRotated" : "rotated");
    std::string offset = stringFor(dict, format3 ? "spriteOffset" : "offset");
    if (offset.empty() || !parseVec2(offset, frame.offset)) frame.offset = Vec2::ZERO;
    Vec2 source;
    std::string sourceText = stringFor(dict, format3 ? "spriteSourceSize" : "sourceSize");
    if (!sourceText.empty() && parseVec2(sourceText, source) && source.x > 0 && source.y > 0)
        frame.sourceSize = Size(source.x, source.y);
    else
        frame.sourceSize = frame.rect.size;
    return true;
}

}  // namespace

bool parseVec2(const std::string& text, Vec2& out) {
    float v[2];
    if (!readNumbers(text, v, 2)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool parseRect(const std::string& text, Rect& out) {
    float v[4];
    if (!readNumbers(text, v, 4)) return false;
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

bool parse(const std::string& xml, Sheet& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not XML: ") + result.description();
        return false;
    }
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) {
        error = "no <plist><dict> root";
        return false;
    }
    pugi::xml_node frames = valueFor(root, "frames");
    // Also catches a missing key, since a null node's name is empty.
    if (std::strcmp(frames.name(), "dict") != 0) {
        error = "no \"frames\" dictionary";
        return false;
    }
    // Cleared only once the structure has been accepted, so a failed parse leaves out as it was.
    out.frames.clear();
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node dict = key.next_sibling();
        Frame frame;
        frame.name = key.child_value();
        if (frame.name.empty() || std::strcmp(dict.name(), "dict") != 0) continue;
        if (readFrame(dict, frame)) out.frames.push_back(std::move(frame));
    }
    pugi::xml_node metadata = valueFor(root, "metadata");
    out.textureFileName = stringFor(metadata, "textureFileName");
    if (out.textureFileName.empty())
        out.textureFileName = stringFor(metadata, "realTextureFileName");
    return true;
}

}  // namespace sheet
}  // namespace engine
