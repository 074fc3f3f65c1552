/*
 * Keeps sprite frames by name and fills itself from sprite sheets. Both sheet loaders parse the
 * text, make one frame per entry over a shared texture and store it through addSpriteFrame; the
 * file loader first gets the texture from TextureCache. Errors in reading, parsing or finding the
 * texture return before the first frame is stored, so a bad sheet leaves the frames already held
 * untouched.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/SpriteSheet.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Keeps the trailing slash so a file name can be appended: "ui/menu.plist" gives "ui/", and a path
// without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& plist) {
    size_t dot = plist.find_last_of('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Allocated once and never deleted, so the cache releases no frames during static destruction.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, "");
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    std::string text = FileUtils::getInstance().getStringFromFile(plist);
    if (text.empty()) {
        log("sprite sheet: cannot read \"%s\"", plist.c_str());
        return false;
    }
    sheet::Sheet parsed;
    std::string error;
    if (!sheet::parse(text, parsed, error)) {
        log("sprite sheet: \"%s\" is corrupt (%s)", plist.c_str(), error.c_str());
        return false;
    }
    // A name passed by the caller is used as given, not joined to the sheet's directory.
    // Otherwise, for "ui/menu.plist", a sheet naming "a.png" loads "ui/a.png", and one naming
    // nothing loads "ui/menu.png".
    std::string textureName = textureFile;
    if (textureName.empty())
        textureName = parsed.textureFileName.empty() ? withPngExtension(plist)
                                                     : directoryOf(plist) + parsed.textureFileName;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureName);
    if (!texture) {
        log("sprite sheet: \"%s\" has no texture \"%s\"", plist.c_str(), textureName.c_str());
        return false;
    }
    for (const sheet::Frame& f : parsed.frames)
        addSpriteFrame(
            SpriteFrame::createWithTexture(texture, f.rect, f.rotated, f.offset, f.sourceSize),
            f.name);
    // Recorded under the path exactly as given, so a later query needs the same spelling. Loading
    // does not consult this set: a second call parses the sheet again and replaces its frames.
    _loadedSheets.insert(plist);
    return !parsed.frames.empty();
}

bool SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistText,
                                                      Texture2D* texture) {
    sheet::Sheet parsed;
    std::string error;
    if (!texture || !sheet::parse(plistText, parsed, error)) {
        log("sprite sheet: corrupt sheet text (%s)", texture ? error.c_str() : "no texture");
        return false;
    }
    for (const sheet::Frame& f : parsed.frames)
        addSpriteFrame(
            SpriteFrame::createWithTexture(texture, f.rect, f.rotated, f.offset, f.sourceSize),
            f.name);
    return !parsed.frames.empty();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _loadedSheets.count(plist) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // The first name sticks: a frame stored again under another name can be found by both, but
    // still reports the first.
    if (frame->getName().empty()) frame->setName(name);
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        log("sprite frame: no frame named \"%s\"", name.c_str());
        return nullptr;
    }
    // The pointer is borrowed from the cache; retain it if it must outlive the entry.
    return it->second.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const {
    return _frames.count(name) != 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    // Forgotten together with the frames, so that no sheet is reported as loaded when its frames
    // are gone. Removing a single frame by name leaves its sheet marked as loaded.
    _loadedSheets.clear();
}

}  // namespace engine
