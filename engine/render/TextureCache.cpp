/*
 * Keeps one texture per key, so a picture asked for by file name is decoded once and then shared.
 * Loading decodes into a temporary Image and moves its pixels into a new texture; each way of
 * adding ends in keep, which stores the texture. Removing an entry drops only the cache's
 * reference, so a texture retained elsewhere lives on.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    auto it = _textures.find(fileName);
    if (it != _textures.end()) return it->second.get();
    RefPtr<Image> image(new Image());
    image->release();  // the RefPtr holds the only reference
    if (fileName.empty() || !image->initWithImageFile(fileName)) {
        if (fileName.empty()) log("texture: empty picture name");
        // A failure is not remembered, so the next request for this name tries the file again.
        return nullptr;
    }
    return adoptImage(image.get(), fileName);
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key) {
    if (!image || image->isEmpty()) return nullptr;
    return keep(std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen()),
                image->getWidth(), image->getHeight(), key);
}

Texture2D* TextureCache::adoptImage(Image* image, const std::string& key) {
    if (!image || image->isEmpty()) return nullptr;
    // Read the size first, because takePixels leaves the image empty.
    const int width = image->getWidth(), height = image->getHeight();
    return keep(image->takePixels(), width, height, key);
}

Texture2D* TextureCache::keep(std::vector<uint8_t>&& pixels, int width, int height,
                              const std::string& key) {
    auto* texture = new Texture2D();
    texture->initWithPixels(std::move(pixels), width, height);
    texture->setName(key);
    _textures[key] = texture;
    // Gives back the reference from new, now that the map's RefPtr holds its own. Released before
    // the map took it, the texture would be deleted.
    texture->release();
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) {
    _textures.erase(key);
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The search is by pointer, not key, so it visits every entry; erase returns the next valid
    // iterator.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.get() == texture)
            it = _textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

}  // namespace engine
