/*
 * Builds two-picture menu buttons and changes them later. Both builders and setButtonFile() pass
 * their second picture through pressed(), so the dimmed look stays the same wherever a button's
 * pictures come from.
 */
#include "screens/common/Buttons.h"

#include "engine/base/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr uint8_t kPressedOpacity = 150;

// Changes the sprite it is given and hands the same one back, so the call fits inside an argument
// list. The normal picture therefore needs a sprite of its own.
engine::Sprite* pressed(engine::Sprite* sprite) {
    sprite->setOpacity(kPressedOpacity);
    return sprite;
}

}  // namespace

engine::MenuItemSprite* frameButton(const std::string& frameName, const ButtonCallback& callback) {
    return engine::MenuItemSprite::create(
        engine::Sprite::createWithSpriteFrameName(frameName),
        pressed(engine::Sprite::createWithSpriteFrameName(frameName)), callback);
}

engine::MenuItemSprite* fileButton(const std::string& fileName, const ButtonCallback& callback) {
    return engine::MenuItemSprite::create(engine::Sprite::create(fileName),
                                          pressed(engine::Sprite::create(fileName)), callback);
}

void setButtonFile(engine::MenuItemSprite* button, const std::string& fileName) {
    button->setNormalImage(engine::Sprite::create(fileName));
    button->setSelectedImage(pressed(engine::Sprite::create(fileName)));
}

std::string senderName(engine::Ref* sender) {
    // The cast gives null for a null sender too, so that also ends in "".
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : "";
}

void showButton(engine::MenuItemSprite* button, bool shown) {
    button->setVisible(shown);
    button->setEnabled(shown);
}
