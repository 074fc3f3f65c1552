#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image;
class Texture2D;

// Textures by file name (as given) or by a chosen key. Reached through the director.
class TextureCache {
  public:
    static TextureCache* getInstance();

    // Loads once; nullptr (one log line naming the file) when missing or corrupt.
    Texture2D* addImage(const std::string& fileName);
    // A texture made from `image` under `key`, replacing what was there.
    Texture2D* addImage(const Image* image, const std::string& key);
    // The same, moving the pixels out of `image` instead of copying them; `image` is left empty.
    Texture2D* adoptImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    size_t size() const { return _textures.size(); }

  private:
    Texture2D* keep(std::vector<uint8_t>&& pixels, int width, int height, const std::string& key);

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace engine
