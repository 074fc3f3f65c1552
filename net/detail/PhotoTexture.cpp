#include "net/detail/PhotoTexture.h"

#include "engine/services/Log.h"

// The engine's image loader and texture type are not in the tree yet; until they are, no
// body decodes and every photo download reports failure (code 1) to its listener.
namespace photo {

engine::Texture2D* textureFromBytes(const std::vector<uint8_t>& bytes) {
    engine::log("profile photo of %zu bytes not decoded: no image loader yet", bytes.size());
    return nullptr;
}

void releaseTexture(engine::Texture2D*) {}

}  // namespace photo
