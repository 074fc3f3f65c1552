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

using Key = std::tuple<std::string, bool, int, bool, int>;

// Every open font, and the bytes of each font file, read once: FreeType reads glyph outlines
// from its stream as it needs them, and from a file that costs a seek and a read for each new
// glyph of every size. Closes every font at exit, before the bytes go, so leak checkers see
// nothing left behind.
struct Cache {
    std::map<Key, TTF_Font*> fonts;
    std::map<std::string, std::vector<uint8_t>> files;
    ~Cache() {
        for (auto& entry : fonts)
            if (entry.second) TTF_CloseFont(entry.second);
        TTF_Quit();
    }
};

Cache& cache() {
    static Cache instance;
    return instance;
}

TTF_Font* open(const std::string& file, int size) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) return nullptr;
    auto bytes = cache().files.find(path);
    if (bytes == cache().files.end())
        bytes = cache().files.emplace(path, FileUtils::getInstance().getDataFromFile(path)).first;
    SDL_RWops* stream = bytes->second.empty()
                            ? nullptr
                            : SDL_RWFromConstMem(bytes->second.data(), int(bytes->second.size()));
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, size) : nullptr;
    if (!font) logOnce("label: cannot open font \"" + file + "\": " + TTF_GetError());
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
    std::map<Key, TTF_Font*>& fonts = cache().fonts;
    Key key(name, systemFont, pixelSize, bold, outline);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;

    TTF_Font* font = nullptr;
    bool synthesizeBold = false;
    if (!systemFont && isFontFileName(name)) {
        font = open(name, pixelSize);
        synthesizeBold = bold;
        if (!font) logOnce("label: no font file \"" + name + "\"; using the sans face");
    }
    if (!font) {
        font = open(bold ? kSansBold : kSans, pixelSize);
        if (!font && bold) {
            font = open(kSans, pixelSize);
            synthesizeBold = true;
        }
    }
    if (!font) {
        logOnce("label: no bundled sans font in the resources");
        fonts[key] = nullptr;
        return nullptr;
    }
    if (synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts[key] = font;
    return font;
}

}  // namespace fonts
}  // namespace engine
