/*
 * Builds sprite frames, each a region of a texture that the frame keeps alive. Every create path
 * ends in the five-argument createWithTexture, which retains the texture, and the destructor gives
 * that reference back.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

std::string SpriteFrame::getPictureName() const {
    if (!_name.empty()) return _name;
    return _texture ? _texture->getName() : std::string();
}

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // A plain region is neither turned nor trimmed, so its original size is the region's own and
    // its offset is zero.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    if (!texture) return nullptr;
    auto* frame = new SpriteFrame();
    texture->retain();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    // The caller gets no reference of its own and must retain the frame to keep it.
    frame->autorelease();
    return frame;
}

}  // namespace engine
