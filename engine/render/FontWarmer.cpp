#include "engine/render/FontWarmer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/detail/FontCache.h"

namespace engine {

namespace {

// `text` cut into pieces of at most `count` characters, never inside a UTF-8 sequence.
std::vector<std::string> chunksOf(const std::string& text, int count) {
    std::vector<std::string> chunks;
    int inChunk = count;
    for (char c : text) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation && inChunk++ >= count) {
            chunks.emplace_back();
            inChunk = 1;
        }
        if (!chunks.empty()) chunks.back() += c;
    }
    return chunks;
}

}  // namespace

const std::string FontWarmer::kPrintable = [] {
    std::string all;
    for (char c = ' '; c <= '~'; ++c)
        all += c;
    return all;
}();

FontWarmer* FontWarmer::create(std::vector<FontFace> faces, const std::string& characters,
                               int glyphsPerFrame) {
    return autoreleased(new FontWarmer(std::move(faces), characters, glyphsPerFrame));
}

FontWarmer::FontWarmer(std::vector<FontFace> faces, const std::string& characters,
                       int glyphsPerFrame)
    : _faces(std::move(faces)), _chunks(chunksOf(characters, std::max(1, glyphsPerFrame))) {
    if (_chunks.empty()) _face = _faces.size();
    setVisible(false);  // draws nothing, and stays out of node dumps
    scheduleUpdate();
}

void FontWarmer::update(float) {
    if (isDone()) {
        unscheduleUpdate();
        return;
    }
    const FontFace& face = _faces[_face];
    // Labels round their size to whole pixels and open their fonts without an outline.
    fonts::warm(fonts::get(face.font, face.systemFont, int(std::lround(face.size)), face.bold, 0),
                _chunks[_chunk]);
    if (++_chunk == _chunks.size()) {
        _chunk = 0;
        ++_face;
    }
}

}  // namespace engine
