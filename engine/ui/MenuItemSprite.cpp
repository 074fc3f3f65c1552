/*
 * Shows a menu item through up to three child pictures, one visible at a time. The setters go
 * through replaceImage, which updates the slot and the children and then calls showCurrentImage;
 * pressing, releasing and enabling end there too, so the visible picture follows _enabled and
 * _selected. One node may fill several slots. MenuItemImage makes its pictures from names and then
 * uses the same setters.
 */
#include "engine/ui/MenuItem.h"

#include "engine/ui/detail/Pictures.h"

#include "engine/base/Sprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
    return makeAutoreleased(new MenuItemSprite(), [&](MenuItemSprite* item) {
        return item->initWithImages(normal, selected, disabled, callback);
    });
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled,
                                    const MenuCallback& callback) {
    _callback = callback;
    // The slots start out null, so a null picture returns early from replaceImage and leaves its
    // slot empty.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    // The image may be held only by its present parent, which gives it up below before it is added
    // here.
    RefPtr<Node> keep(image);
    Node* old = slot;
    slot = image;
    // Tested after the slot has changed, so it asks whether another slot still uses the old
    // picture. If one node is both normal and selected, replacing the selected one keeps it as a
    // child.
    const bool oldStillUsed = old == _normal || old == _selectedImage || old == _disabled;
    if (old && !oldStillUsed) removeChild(old, true);
    // A picture already used by another slot is a child by now and must not be added again.
    if (image && image->getParent() != this) {
        if (image->getParent()) image->removeFromParentAndCleanup(false);
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    showCurrentImage();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image);
    // Only the normal picture sets the size, and so the area that can be touched; without one the
    // size is zero.
    setContentSize(_normal ? _normal->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabled, image);
}

void MenuItemSprite::showCurrentImage() {
    Node* shown = _normal;
    if (!_enabled && _disabled) {
        shown = _disabled;
    } else if (_enabled && _selected && _selectedImage) {
        // Needs _enabled as well, so an item disabled during a press shows the normal picture when
        // it has no disabled one.
        shown = _selectedImage;
    }
    for (Node* image : {_normal, _selectedImage, _disabled}) {
        // Compares nodes, not slots, so a picture shared by two slots gets the same answer both
        // times.
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuCallback& callback) {
    return create(normalFile, selectedFile, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile,
                                     const MenuCallback& callback) {
    return makeAutoreleased(new MenuItemImage(), [&](MenuItemImage* item) {
        auto picture = [](const std::string& name) -> Node* {
            return name.empty() ? nullptr : createSpriteForFile(name);
        };
        return item->initWithImages(picture(normalFile), picture(selectedFile),
                                    picture(disabledFile), callback);
    });
}

void MenuItemImage::setNormalImageFile(const std::string& file) {
    setNormalImage(createSpriteForFile(file));
}

void MenuItemImage::setSelectedImageFile(const std::string& file) {
    setSelectedImage(createSpriteForFile(file));
}

}  // namespace engine
