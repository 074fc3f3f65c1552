#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from XML property-list sheets (format 2, and the key names
// of format 3). A corrupt sheet or a missing texture adds nothing and logs one line.
class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();

    // The texture is the sheet's "textureFileName" (beside the sheet), else the sheet's name
    // with ".png". Returns false when nothing was added.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    // From sheet text already in memory.
    bool addSpriteFramesWithFileContent(const std::string& plistText, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr (one log line naming it) when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t size() const { return _frames.size(); }

  private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::set<std::string> _loadedSheets;
};

}  // namespace engine
