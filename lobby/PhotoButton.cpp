/*
 * Builds two separate sprites from one texture, stretched to the button's size, and installs them
 * as its normal and pressed images.
 */
#include "lobby/PhotoButton.h"

#include "engine/base/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr uint8_t kPressedOpacity = 150;

engine::Sprite* photoSprite(engine::Texture2D* texture, const engine::Size& fit) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    const engine::Size size = sprite->getContentSize();
    // A zero size would divide by zero or scale the photo away, so it then keeps its own scale. A
    // 200x100 photo on a 100x100 button gets 0.5 and 1.
    if (size.width > 0 && size.height > 0 && fit.width > 0 && fit.height > 0) {
        sprite->setScaleX(fit.width / size.width);
        sprite->setScaleY(fit.height / size.height);
    }
    return sprite;
}

}  // namespace

void showPhotoOn(engine::MenuItemSprite* button, engine::Texture2D* texture) {
    if (!button || !texture) return;
    const engine::Size fit = button->getContentSize();
    button->setNormalImage(photoSprite(texture, fit));
    engine::Sprite* pressed = photoSprite(texture, fit);
    pressed->setOpacity(kPressedOpacity);
    button->setSelectedImage(pressed);
}
