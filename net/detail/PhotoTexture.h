#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Texture2D;
}

namespace photo {

// A retained texture from encoded picture bytes (any format the image loader reads), or
// nullptr when they do not decode.
engine::Texture2D* textureFromBytes(const std::vector<uint8_t>& bytes);
// Releases a texture from textureFromBytes; nullptr is fine.
void releaseTexture(engine::Texture2D* texture);

}  // namespace photo
