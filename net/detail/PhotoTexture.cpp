/*
 * Decodes picture bytes in the calling thread and makes a texture whose reference the caller must
 * give back through releaseTexture.
 */
#include "net/detail/PhotoTexture.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace photo {

engine::Texture2D* textureFromBytes(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    engine::Image image;
    if (!image.initWithImageData(bytes.data(), bytes.size())) return nullptr;
    auto* texture = new engine::Texture2D();
    if (!texture->initWithImage(&image)) {
        // The new object already holds a reference, so a failed setup has to release it.
        texture->release();
        return nullptr;
    }
    return texture;
}

void releaseTexture(engine::Texture2D* texture) {
    if (texture) texture->release();
}

}  // namespace photo
