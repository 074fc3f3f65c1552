#include "engine/render/detail/FontCache.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {
namespace fonts {

namespace {

const char* const kSans = "fonts/sans.ttf";
const char* const kSansBold = "fonts/sans-bold.ttf";

bool endsWith(const std::string& s, const char* suffix) {
    std::string tail(suffix);
    if (s.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

void logOnce(const std::string& line) {
    static std::set<std::string> said;
    if (said.insert(line).second) log("%s", line.c_str());
}

// A font as asked for: name, system font, size, bold, outline.
using Key = std::tuple<std::string, bool, int, bool, int>;
// A font as opened: file, size, synthesized bold, outline. Names that fall back to the same
// file share one font, and with it the glyphs it has loaded.
using Face = std::tuple<std::string, int, bool, int>;

// Every open font, and the bytes of each font file, read once: FreeType reads glyph outlines
// from its stream as it needs them, and from a file that costs a seek and a read for each new
// glyph of every size. Closes every font at exit, before the bytes go, so leak checkers see
// nothing left behind.
struct Cache {
    std::map<Key, TTF_Font*> asked;
    std::map<Face, TTF_Font*> opened;
    std::map<std::string, std::vector<uint8_t>> files;
    ~Cache() {
        for (auto& entry : opened)
            if (entry.second) TTF_CloseFont(entry.second);
        TTF_Quit();
    }
};

Cache& cache() {
    static Cache instance;
    return instance;
}

// The open font of `file`, or nullptr when the file is missing or no font.
TTF_Font* open(const std::string& file, int size, bool synthesizeBold, int outline) {
    Face face(file, size, synthesizeBold, outline);
    auto known = cache().opened.find(face);
    if (known != cache().opened.end()) return known->second;
    TTF_Font* font = nullptr;
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (!path.empty()) {
        auto bytes = cache().files.find(path);
        if (bytes == cache().files.end())
            bytes =
                cache().files.emplace(path, FileUtils::getInstance().getDataFromFile(path)).first;
        SDL_RWops* stream = bytes->second.empty() ? nullptr
                                                  : SDL_RWFromConstMem(bytes->second.data(),
                                                                       int(bytes->second.size()));
        font = stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
        if (!font) logOnce("label: cannot open font \"" + file + "\": " + TTF_GetError());
    }
    if (font && synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    cache().opened[face] = font;
    return font;
}

}  // namespace

bool isFontFileName(const std::string& name) {
    return endsWith(name, ".ttf") || endsWith(name, ".otf") || endsWith(name, ".ttc");
}

TTF_Font* get(const std::string& name, bool systemFont, int pixelSize, bool bold, int outline) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logOnce(std::string("label: no font engine: ") + TTF_GetError());
        return nullptr;
    }
    pixelSize = std::max(1, std::min(pixelSize, 1000));
    Key key(name, systemFont, pixelSize, bold, outline);
    auto it = cache().asked.find(key);
    if (it != cache().asked.end()) return it->second;

    TTF_Font* font = nullptr;
    if (!systemFont && isFontFileName(name)) {
        font = open(name, pixelSize, bold, outline);
        if (!font) logOnce("label: no font file \"" + name + "\"; using the sans face");
    }
    if (!font) font = open(bold ? kSansBold : kSans, pixelSize, false, outline);
    if (!font && bold) font = open(kSans, pixelSize, true, outline);
    if (!font) logOnce("label: no bundled sans font in the resources");
    cache().asked[key] = font;
    return font;
}

void warm(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}))
        SDL_FreeSurface(s);
}

}  // namespace fonts
}  // namespace engine
