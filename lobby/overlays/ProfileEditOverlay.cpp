/*
 * Builds the profile editor: photo, name box and save along the bottom, camera and gallery above
 * them, and a scroll area with six avatars. One sprite shows either an avatar frame or a picture
 * file, and the method for each sets the scale, so they can be called in any order. The highlight
 * is separate from the photo: showing another picture does not move it, so a caller that changes
 * the avatar needs placeHighlight as well. Taps go out through the callbacks and change nothing
 * here by themselves.
 */
#include "lobby/overlays/ProfileEditOverlay.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Sprite.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "lobby/overlays/BoardPanel.h"

namespace {
constexpr float kHighlightAway = 500;  // above the avatars: out of sight

// The photo uses its own set of frames: avatar 3 is "profile_selected3.png" here, while its button
// in the scroll area uses "profile3.png".
std::string avatarFrame(int number) {
    return "profile_selected" + std::to_string(number) + ".png";
}
}  // namespace

ProfileEditOverlay* ProfileEditOverlay::create(const std::string& name,
                                               const std::string& photoPath, int selected,
                                               const Callbacks& callbacks) {
    auto* overlay = new ProfileEditOverlay(name, photoPath, selected, callbacks);
    overlay->autorelease();
    return overlay;
}

ProfileEditOverlay::ProfileEditOverlay(const std::string& name, const std::string& photoPath,
                                       int selected, const Callbacks& callbacks)
    : LobbyOverlay(false) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* panel = engine::Sprite::create("leadeboard_penal.png");
    panel->setPosition(visible.width / 2, visible.height / 2 - 20);
    addChild(panel);
    setPanel(panel);
    const float w = panel->getContentSize().width, h = panel->getContentSize().height;

    engine::Menu* menu = addPanelMenu(panel);
    closeButton = addCloseButton(menu, panel, callbacks.onClose);
    saveButton =
        addMenuButton(menu, "saveBtn.png", "save", engine::Vec2(w - 130, 70), callbacks.onOption);
    cameraButton = addMenuButton(menu, "camera-icon.png", "camera",
                                 engine::Vec2(w / 2 - 60, h / 2 - 90), callbacks.onOption);
    galleryButton = addMenuButton(menu, "gallery-icon.png", "gallery",
                                  engine::Vec2(w / 2 + 60, h / 2 - 90), callbacks.onOption);

    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    plate->setPosition(w / 2, 70);
    panel->addChild(plate);
    nameBox = engine::EditBox::create(engine::Size(205, 53), "chatMsgBlank.png");
    nameBox->setName("nameBox");
    nameBox->setPosition(plate->getPosition());
    nameBox->setFontName("ARJULIAN.ttf");
    nameBox->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    nameBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    nameBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    nameBox->setPlaceHolder("Username");
    nameBox->setMaxLength(kNameLength);
    // Without a name the box stays empty, so the placeholder "Username" is seen.
    if (!name.empty()) nameBox->setText(name);
    panel->addChild(nameBox);

    // The sprite starts without a picture; one of the two branches below gives it one. A path that
    // leads to no file falls back to avatar 6.
    photo = engine::Sprite::create();
    photo->setPosition(w / 2 - 230, 70);
    panel->addChild(photo);
    if (engine::FileUtils::getInstance().isFileExist(photoPath))
        showPhotoFile(photoPath);
    else
        showAvatarPicture(kAvatars);
    // Added after the photo at the same position, so the frame is drawn over the photo's edges.
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
    frame->setPosition(photo->getPosition());
    panel->addChild(frame);

    addAvatarScroll(panel, callbacks.onAvatar);
    // Has to follow addAvatarScroll, which creates both the highlight and the buttons whose
    // positions are read.
    placeHighlight(selected);
}

void ProfileEditOverlay::addAvatarScroll(engine::Sprite* panel, const ButtonCallback& onAvatar) {
    avatarScroll = engine::ScrollView::create();
    avatarScroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    avatarScroll->setBounceEnabled(true);
    avatarScroll->setContentSize(engine::Size(800, 270));
    avatarScroll->setInnerContainerSize(engine::Size(800, 260));
    avatarScroll->setPosition(0, 240);
    avatarScroll->setScrollBarColor(engine::Color3B(255, 184, 0));
    avatarScroll->setScrollBarAutoHideEnabled(false);
    panel->addChild(avatarScroll);

    highlight = engine::Sprite::createWithSpriteFrameName("panel_select.png");
    // The highlight is added before the menu, so it is drawn behind the avatars.
    avatarScroll->addChild(highlight);
    engine::Menu* avatars = engine::Menu::create();
    avatars->setPosition(0, 0);
    avatarScroll->addChild(avatars);
    for (int n = 1; n <= kAvatars; ++n) {
        // Avatars 1 to 5 form a row at x = 150, 280, 410, 540 and 670, and the sixth begins a
        // second row below the first. Every number above 5 gets that same spot, so raising
        // kAvatars also needs a new rule here.
        const engine::Vec2 at =
            n <= 5 ? engine::Vec2(150 + 130.0f * (n - 1), 200) : engine::Vec2(150, 70);
        engine::MenuItemSprite* avatar =
            addMenuButton(avatars, "profile" + std::to_string(n) + ".png",
                          "profile" + std::to_string(n), at, onAvatar);
        // Tags count from 1, like the avatar numbers, while the array counts from 0.
        avatar->setTag(n);
        avatarButtons[n - 1] = avatar;
    }
    avatarScroll->jumpToTop();
}

void ProfileEditOverlay::showAvatarPicture(int number) {
    // An earlier showPhotoFile may have left the sprite shrunk or enlarged, and the avatar frame
    // would inherit that scale.
    photo->setScale(1);
    photo->setSpriteFrame(avatarFrame(number));
}

// The host may hand over a photo far larger than an avatar; it is shown at the avatar's size.
void ProfileEditOverlay::showPhotoFile(const std::string& path) {
    photo->setTexture(path);
    // The content size ignores the sprite's scale, so a scale left by an earlier picture does not
    // disturb the calculation.
    const engine::Size size = photo->getContentSize();
    const float side = std::max(size.width, size.height);
    // Fits the longer side to 90 and keeps the proportions: a picture of 1800 by 1200 gets scale
    // 0.05 and appears as 90 by 60. Smaller pictures are enlarged in the same way. A size of zero
    // keeps scale 1 instead of dividing by zero.
    photo->setScale(side > 0 ? kPictureSide / side : 1);
}

void ProfileEditOverlay::placeHighlight(int avatar) {
    if (avatar >= 1 && avatar <= kAvatars) {
        // The menu sits at the scroll area's origin, so a button's position is valid for the
        // highlight too, although their parents differ.
        highlight->setPosition(avatarButtons[avatar - 1]->getPosition());
    } else {
        // Only the height changes, moving the sprite out of the visible area. The next valid
        // number sets both coordinates and brings it back.
        highlight->setPositionY(kHighlightAway);
    }
}
