/*
 * Turns a picture name into a sprite or sprite frame, looking in the sprite frame cache and among
 * picture files in one of two orders. The file-first route falls back to the frame-first one when
 * no such file exists.
 */
#include "engine/ui/detail/Pictures.h"

#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"

namespace engine {

SpriteFrame* spriteFrameForPicture(const std::string& name) {
    if (name.empty()) return nullptr;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(name)) return frames->getSpriteFrameByName(name);
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) return nullptr;
    // The frame spans the whole texture, from its origin to its full content size.
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* createSpriteForPicture(const std::string& name) {
    return Sprite::createWithSpriteFrame(spriteFrameForPicture(name));
}

Sprite* createSpriteForFile(const std::string& name) {
    if (!name.empty() && FileUtils::getInstance().isFileExist(name)) return Sprite::create(name);
    return createSpriteForPicture(name);
}

}  // namespace engine
