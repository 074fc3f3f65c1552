/*
 * Builds the profile screen, where a guest picks a name and an avatar or photo, and starts the
 * country check that precedes a login. The stored connect mode decides the route: "GuestBtn"
 * builds the controls, any other value goes straight to the check for Facebook. The choice of
 * picture lives in two places that must agree, the kProfileSelected setting (1 to 6 for an avatar,
 * -1 for a photo) and one picture file that holds either kind. Because that file is overwritten
 * under the same path, its cached texture is dropped whenever the picture changes.
 */
#include "screens/entry/MenuProfile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/ActionInstant.h"
#include "engine/base/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "screens/common/Buttons.h"
#include "screens/common/LoadingLayer.h"
#include "screens/common/ScreenFaces.h"

namespace {

// The selection range, the strip's loop and the numbered picture names all depend on this count.
constexpr int kAvatars = 6;
constexpr float kMarkerAway = 500;  // above the strip's window: out of sight
constexpr const char* kSaveAvatarKey = "saveAvatarPicture";

std::string avatarFrame(int number) {
    char name[40];
    std::snprintf(name, sizeof name, "profile_selected%d.png", number);
    return name;
}

// The host may hand over a photo far larger than an avatar (the desktop keeps up to
// 512 x 512); the button shows it at the avatar's size so it keeps its place on the screen.
engine::Node* photoPicture(const std::string& path) {
    engine::Sprite* photo = engine::Sprite::create(path);
    const engine::Size size = photo->getContentSize();
    const float side = MenuProfile::kPictureSize;
    // A photo that already fits is used as it is and is not enlarged.
    if (size.width <= side && size.height <= side) return photo;
    // Scaling a sprite does not change the content size it reports, so a holder of the right size
    // stands in for it and the button takes its measure from that.
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(side, side));
    // Dividing by the longer side keeps the proportions: a 512 x 256 photo is scaled by side /
    // 512, which makes it as wide as the holder and half as high, centred in it.
    photo->setScale(side / std::max(size.width, size.height));
    photo->setPosition(side / 2, side / 2);
    holder->addChild(photo);
    return holder;
}

}  // namespace

MenuProfile* MenuProfile::MenuProfileObject = nullptr;

engine::Scene* MenuProfile::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(MenuProfile::create());
    return scene;
}

MenuProfile* MenuProfile::create() {
    auto* layer = new MenuProfile();
    layer->autorelease();
    return layer;
}

MenuProfile::MenuProfile() {
    GameController* gc = GameController::getInstance();
    connectModeValue = gc->getStringForKey(SettingsKey::kConnectMode, "");
    // Needed before createItem, which looks for the file to decide what the avatar button shows.
    photoPath = engine::FileUtils::getInstance().getWritablePath() + kPhotoFile;
    MenuProfileObject = this;
    // Whatever the splash left of the lobby's fonts, while the guest types a name.
    addChild(engine::FontWarmer::create(screenFaces::lobby()));

    dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100));
    dimLayer->setVisible(false);
    addChild(dimLayer, 10);
    // Comes before the rest because createItem captures the backdrop on the loading layer and the
    // automatic sign-in shows it.
    createLoadingLayer();
    createAllListener();
    createUpdateLayer();

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Made here and not in createItem, which hangs the avatar strip on it and so needs it to
    // exist.
    avatarPanel = engine::Sprite::createWithSpriteFrameName("penal.png");
    avatarPanel->setPosition(visible.width / 2 + 3.992188f, visible.height / 2 + 10);
    addChild(avatarPanel, 2);

    // This route skips createItem, so there is no play button, avatar button or marker. That is
    // why playButton is tested below and the other two in showAvatar.
    if (connectModeValue != "GuestBtn") {
        pendingLoginOption = "playAsFB";
        checkInternet();
    } else {
        createItem();
    }

    // previousScene 0 means the game has just started. The error flag is set by the retry on the
    // login-mode screen, so it applies whatever screen came before.
    if ((connectModeValue == "GuestBtn" && gc->previousScene == 0) ||
        gc->getBoolForKey(SettingsKey::kIsError, false)) {
        // A returning guest, or a retry after a lost connection: sign in without a tap.
        gc->setBoolForKey(SettingsKey::kIsError, false);
        if (playButton) playButton->setEnabled(false);
        showLoadingLayer();
        gc->setStringForKey(SettingsKey::kGuestName,
                            gc->getStringForKey(SettingsKey::kGuestName, ""));
        // Has to be in place before the check starts, as the login to continue with is remembered
        // here while the request runs.
        pendingLoginOption = "playAsGuest";
        checkInternet();
    }
}

MenuProfile::~MenuProfile() {
    // A newer profile screen may have registered already, and its pointer must stay.
    if (MenuProfileObject == this) MenuProfileObject = nullptr;
    if (_countryRequest != 0) engine::network::HttpClient::getInstance()->detach(_countryRequest);
}

void MenuProfile::createItem() {
    GameController* gc = GameController::getInstance();
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width, h = visible.height;

    const int stored = gc->getIntegerForKey(SettingsKey::kProfileSelected, 0);
    const bool hasPhoto = files.isFileExist(photoPath);
    // A stored 1 to 6 is taken over. A stored -1 with no photo file, for example after the file
    // was deleted, falls back to avatar 6 and is written back as such. In the remaining cases, 0
    // or a photo that is present, selectedAvatar keeps its initial value.
    if (stored >= 1 && stored <= kAvatars) {
        selectedAvatar = stored;
    } else if (stored == -1 && !hasPhoto) {
        gc->setIntegerForKey(SettingsKey::kProfileSelected, 6);
        selectedAvatar = 6;
    }

    engine::Sprite* background = engine::Sprite::create("gamePlayBg.png");
    background->setPosition(w / 2, h / 2);
    addChild(background);
    engine::Sprite* logo = engine::Sprite::create("LOGO_1.png");
    logo->setPosition(w / 2, h - 140);
    addChild(logo);

    auto button = [](const char* frame, const char* name, const engine::Vec2& at,
                     const ButtonCallback& callback) {
        engine::MenuItemSprite* item = frameButton(frame, callback);
        item->setName(name);
        item->setPosition(at);
        return item;
    };
    backButton = button("back_button.png", "back_button", {57, h - 60},
                        [this](engine::Ref* s) { backBtnCallBack(s); });
    cameraButton = button("camera-icon.png", "camera-icon", {w / 2 - 91.84f, h / 2 - 140.85f},
                          [this](engine::Ref* s) { cameraCallBack(s); });
    galleryButton = button("gallery-icon.png", "gallery-icon", {w / 2 + 55.9f, h / 2 - 140.85f},
                           [this](engine::Ref* s) { galleryCallBack(s); });
    playButton = button("login-button.png", "login-button", {w / 2 + 197.740234f, 100},
                        [this](engine::Ref* s) { playBtnCallBack(s); });
    engine::Menu* menu = engine::Menu::create(backButton, cameraButton, galleryButton, playButton);
    menu->setPosition(0, 0);
    addChild(menu, 1);

    engine::Sprite* namePanel = engine::Sprite::createWithSpriteFrameName("panel_name.png");
    namePanel->setPosition(w / 2 - 35.94f, 100);
    addChild(namePanel, 1);
    nameBox = engine::EditBox::create(engine::Size(205, 53), "chatMsgBlank.png");
    nameBox->setName("nameBox");
    nameBox->setPosition(engine::Vec2(w / 2 - 35.94f, 100));
    nameBox->setFontName("ARJULIAN.ttf");
    nameBox->setPlaceholderFontName("ARJULIAN.ttf");
    nameBox->setFontColor(engine::Color3B::WHITE);
    nameBox->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    nameBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    nameBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    nameBox->setPlaceHolder("Username");
    nameBox->setMaxLength(kNameLength);
    std::string name = gc->getStringForKey(SettingsKey::kGuestName, "");
    // Without a stored name the last four characters of the device ID make one: an ID ending in
    // "7f3a" gives "Guest7f3a", and an ID of four characters or fewer is used whole. The name is
    // just put in the box here, not stored.
    if (name.empty()) {
        const std::string id = gc->getExtras()->getUniqueID();
        name = "Guest" + (id.size() > 4 ? id.substr(id.size() - 4) : id);
    }
    nameBox->setText(name);
    addChild(nameBox, 2);

    const engine::Vec2 avatarAt(w / 2 - 215.68f, 100);
    // The file wins even when the setting names an avatar, because saveAvatarPicture writes the
    // chosen avatar to that same file.
    engine::Node* picture =
        hasPhoto ? photoPicture(photoPath)
                 : engine::Sprite::createWithSpriteFrameName(avatarFrame(selectedAvatar));
    avatarButton = engine::MenuItemSprite::create(picture, nullptr,
                                                  [this](engine::Ref* s) { profileCallBack(s); });
    avatarButton->setName("avatarButton");
    avatarButton->setPosition(avatarAt);
    engine::Menu* avatarMenu = engine::Menu::create(avatarButton);
    avatarMenu->setPosition(0, 0);
    addChild(avatarMenu, 2);
    // Shares its z order with the avatar button's menu and is added after it, so that the frame
    // lies over the picture's edge.
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("imgFrame.png");
    frame->setPosition(avatarAt);
    addChild(frame, 2);

    avatarStrip = engine::ScrollView::create();
    avatarStrip->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    avatarStrip->setContentSize(engine::Size(1140, 150));
    avatarStrip->setInnerContainerSize(engine::Size(780, 150));
    avatarStrip->setBounceEnabled(true);
    avatarStrip->setScrollBarEnabled(false);
    avatarStrip->setPosition(45, 0);
    avatarPanel->addChild(avatarStrip, 1);
    selectionMarker = engine::Sprite::createWithSpriteFrameName("panel_select.png");
    // One level above the avatar menu, so the marker is not hidden behind the pictures.
    avatarStrip->addChild(selectionMarker, 2);
    engine::Menu* strip = engine::Menu::create();
    strip->setPosition(0, 0);
    for (int k = 1; k <= kAvatars; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "profile%d.png", k);
        engine::MenuItemSprite* avatar =
            fileButton(file, [this](engine::Ref* s) { profileSelectionCallBack(s); });
        // The tag carries the avatar's number: profileSelectionCallBack stores it as the choice
        // and placeMarkerOn finds the button by it.
        avatar->setTag(k);
        avatar->setName("profile" + std::to_string(k));
        // The row runs from right to left: avatar 1 is at 720, avatar 2 at 590 and avatar 6 at 70,
        // all within the inner width of 780. A seventh would land at -60, outside the strip.
        avatar->setPosition(720 - 130 * (k - 1), 75);
        strip->addChild(avatar);
    }
    avatarStrip->addChild(strip, 1);
    // Has to follow the adding of the menu to the strip, since the button is looked up among the
    // strip's children. A stored 0 or -1 matches no avatar and puts the marker out of sight.
    placeMarkerOn(gc->getIntegerForKey(SettingsKey::kProfileSelected, 0));

    // Gives a first-time guest a picture file for the default avatar; an existing file is left
    // untouched.
    if (!hasPhoto) saveAvatarPictureAfterTheBuild();

    // The panel starts as a thin upright line and the action at the end widens it to full size
    // over 0.5 seconds, after a pause of 0.1.
    avatarPanel->setScale(0.0025f, 1);
    // The backdrop shows the screen as it looks once the panel has opened, without the strip.
    auto panelScale = std::make_shared<engine::Vec2>();
    loadingLayer->captureBackdrop(
        this,
        [this, panelScale] {
            *panelScale = {avatarPanel->getScaleX(), avatarPanel->getScaleY()};
            avatarPanel->setScale(1);
            avatarStrip->setVisible(false);
        },
        [this, panelScale] {
            avatarStrip->setVisible(true);
            avatarPanel->setScale(panelScale->x, panelScale->y);
        });
    avatarPanel->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                    engine::ScaleTo::create(0.5f, 1, 1), nullptr));
}

void MenuProfile::placeMarkerOn(int avatar) {
    engine::Node* button = nullptr;
    // The strip holds the marker as well as the menu, so the menu is recognised by its type and
    // then asked for the button with this tag.
    for (engine::Node* child : avatarStrip->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(child)) button = menu->getChildByTag(avatar);
    }
    if (button) {
        selectionMarker->setPosition(button->getPosition());
    } else {
        // Moves the marker upwards and keeps its x, so no separate visible flag has to be kept in
        // step.
        selectionMarker->setPosition(selectionMarker->getPositionX(), kMarkerAway);
    }
}

// The build's frame is full enough without a file written and synced.
void MenuProfile::saveAvatarPictureAfterTheBuild() {
    scheduleFromNextFrame(
        [this](float) {
            // Makes this a single run; without it the picture would be written again and again.
            // selectedAvatar is read when the callback runs, so a tap made in between is saved
            // with its new number.
            unschedule(kSaveAvatarKey);
            saveAvatarPicture(selectedAvatar);
        },
        kSaveAvatarKey);
}

// Draws the avatar into an off-screen square and writes that to the picture file, so a built-in
// avatar and a photo can later be read in the same way.
void MenuProfile::saveAvatarPicture(int number) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(avatarFrame(number));
    picture->setPosition(kPictureSize / 2.0f, kPictureSize / 2.0f);
    engine::RenderTexture* target = engine::RenderTexture::create(kPictureSize, kPictureSize);
    // Cleared to fully transparent, so whatever the avatar does not cover stays see-through in the
    // saved picture.
    target->beginWithClear(0, 0, 0, 0);
    target->draw(picture);
    target->end();
    // A failed save is logged and goes no further: the avatar's number is in the settings and the
    // button shows it without the file.
    if (!target->saveToFile(kPhotoFile, true)) {
        engine::log("profile: the avatar picture could not be saved");
    }
}

// Takes the picture from the loaded sprite frames, not from the file, so the button can change
// before the new file is written.
void MenuProfile::showAvatarFrame(int number) {
    avatarButton->setNormalImage(engine::Sprite::createWithSpriteFrameName(avatarFrame(number)));
}

void MenuProfile::profileSelectionCallBack(engine::Ref* sender) {
    auto* avatar = dynamic_cast<engine::MenuItemSprite*>(sender);
    // Taps are ignored while the screen is busy, so the avatar cannot change under a login that is
    // already running.
    if (isBusy() || avatar == nullptr) return;
    selectedAvatar = avatar->getTag();
    // The file is about to be overwritten under the same path. A texture left in the cache would
    // bring back the old picture the next time the path is loaded.
    engine::TextureCache::getInstance()->removeTextureForKey(photoPath);
    GameController::getInstance()->setIntegerForKey(SettingsKey::kProfileSelected, selectedAvatar);
    showAvatarFrame(selectedAvatar);
    selectionMarker->setPosition(avatar->getPosition());
    saveAvatarPicture(selectedAvatar);
}

// Puts the photo at photoPath on the button, so the file must be complete before this is called.
// The cached texture goes first, or the previous picture would be shown again.
void MenuProfile::showAvatar(engine::Ref* /*sender*/) {
    engine::TextureCache::getInstance()->removeTextureForKey(photoPath);
    // These tests cover the Facebook route, where the controls were not built; the setting below
    // is stored all the same.
    if (avatarButton) avatarButton->setNormalImage(photoPicture(photoPath));
    if (selectionMarker) selectionMarker->setPosition(selectionMarker->getPositionX(), kMarkerAway);
    // -1 stands for a photo and matches no avatar's tag, so on the next visit the marker stays
    // away and the file is shown.
    GameController::getInstance()->setIntegerForKey(SettingsKey::kProfileSelected, -1);
}

void MenuProfile::profileCallBack(engine::Ref* /*sender*/) {}

void MenuProfile::cameraCallBack(engine::Ref* /*sender*/) {
    if (isBusy()) return;
    Extras* extras = GameController::getInstance()->getExtras();
    // Without the permission this tap asks for it and does not open the camera itself.
    // galleryCallBack follows the same pattern with "Storage".
    if (extras->checkPermission("Camera")) {
        extras->openCamera();
    } else {
        extras->requestPermission("Camera");
    }
}

void MenuProfile::galleryCallBack(engine::Ref* /*sender*/) {
    if (isBusy()) return;
    Extras* extras = GameController::getInstance()->getExtras();
    if (extras->checkPermission("Storage")) {
        extras->openGallery();
    } else {
        extras->requestPermission("Storage");
    }
}
