// The own profile and its editing: a new name, an avatar or a photo from the camera or the
// gallery, saved to the server and shown everywhere the lobby shows the player.

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Sprite.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "lobby/MenuMain.h"
#include "lobby/PhotoButton.h"
#include "screens/common/Buttons.h"

namespace {

// Shows the player's own profile and lets a guest change its name and picture. The picture,
// whether drawn from an avatar or taken from elsewhere, lives in one file at ownPhotoPath, and the
// editor, the upload and the lobby's buttons all read that file. As its path never changes, the
// cached texture is dropped before the file is shown again. Choosing an avatar writes the file and
// the setting at once; saving sends the name and file to the server and updates the lobby.
constexpr const char* kClick = "sfx_btn_press.mp3";
constexpr const char* kPhotoFile = "guest_profile.png";
constexpr int kProfileZ = 15;
constexpr int kPictureSize = 90;

// Without this the cache would go on returning the earlier picture for the same path.
void forgetOwnPhotoTexture() {
    engine::TextureCache::getInstance()->removeTextureForKey(MenuMain::ownPhotoPath());
}

// Avatar `number` drawn into a 90 x 90 picture, saved as the own photo.
void saveAvatarAsOwnPhoto(int number) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(
        "profile_selected" + std::to_string(number) + ".png");
    // With the anchor in the corner, the sprite's lower left lies at the target's origin; a
    // centred anchor would leave only a quarter of it inside the picture.
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(0, 0);
    engine::RenderTexture* target = engine::RenderTexture::create(kPictureSize, kPictureSize);
    target->beginWithClear(0, 0, 0, 0);
    target->draw(picture);
    target->end();
    if (!target->saveToFile(kPhotoFile, true)) engine::log("lobby: the avatar could not be saved");
}

}  // namespace

std::string MenuMain::ownPhotoPath() {
    return engine::FileUtils::getInstance().getWritablePath() + kPhotoFile;
}

void MenuMain::createProfileLayer() {
    GameController* gc = GameController::getInstance();
    ProfileFacts facts;
    facts.level = gc->getIntegerForKey(SettingsKey::kMyLevel, 0);
    facts.levelPercent = gc->getFloatForKey(SettingsKey::kMyPercentage, 0);
    facts.playerKey = gc->userKey;
    // An account connected as "Fb" cannot be edited here.
    facts.editable = gc->getStringForKey(SettingsKey::kConnectAs, "") != "Fb";
    profileLayer = ProfileOverlay::create(
        facts, [this](engine::Ref* sender) { profileEditBtnCallBack(sender); },
        [this](engine::Ref* sender) { backBtnCallBack(sender); });
    addChild(profileLayer, kProfileZ);
    // These point into the overlay, so that saveProfile and showOwnPhotoFile can update the
    // profile without rebuilding it.
    profileNameLabel = profileLayer->nameLabel;
    profileChipsLabel = profileLayer->chipsLabel;
    profilePhotoButton = profileLayer->photoButton;
    // The high card is added only if one has been stored.
    if (!gc->getStringForKey(SettingsKey::kHighCard1, "").empty()) createHighCard();
}

void MenuMain::profileCallBack(engine::Ref*) {
    if (!acceptsLobbyButton()) return;
    GameController::getInstance()->playSFX(kClick);
    openOverlay(profileLayer, state.isProfileOpen);
}

// The profile stays open beneath, its panel shrunk, so closing the editor returns to it.
void MenuMain::profileEditBtnCallBack(engine::Ref*) {
    if (!state.isProfileOpen) return;
    GameController::getInstance()->playSFX(kClick);
    engine::Node* panel = profileLayer->panel();
    // A running action could change the scale again after it is set to 0.
    panel->stopAllActions();
    panel->setScale(0);
    state.isProfileEditOpen = true;
    profileEditLayer->open();
}

void MenuMain::createProfileEditLayer() {
    GameController* gc = GameController::getInstance();
    ProfileEditOverlay::Callbacks callbacks;
    callbacks.onClose = [this](engine::Ref* sender) { backBtnCallBack(sender); };
    callbacks.onOption = [this](engine::Ref* sender) { editProfileOptionCallBack(sender); };
    callbacks.onAvatar = [this](engine::Ref* sender) { profileSelectionCallBack(sender); };
    profileEditLayer = ProfileEditOverlay::create(
        gc->getStringForKey(SettingsKey::kGuestName, ""), ownPhotoPath(),
        gc->getIntegerForKey(SettingsKey::kProfileSelected, -1), callbacks);
    addChild(profileEditLayer, kProfileZ);
}

// The avatar's number is its node's tag; it picks the highlight, the preview and the sprite frame,
// so tag 3 draws profile_selected3.png.
void MenuMain::profileSelectionCallBack(engine::Ref* sender) {
    auto* avatar = dynamic_cast<engine::Node*>(sender);
    if (!state.isProfileEditOpen || !avatar) return;
    const int number = avatar->getTag();
    forgetOwnPhotoTexture();
    profileEditLayer->placeHighlight(number);
    // Kept from the tap on, without waiting for "save".
    GameController::getInstance()->setIntegerForKey(SettingsKey::kProfileSelected, number);
    profileEditLayer->showAvatarPicture(number);
    saveAvatarAsOwnPhoto(number);
}

void MenuMain::editProfileOptionCallBack(engine::Ref* sender) {
    if (!state.isProfileEditOpen) return;
    Extras* host = GameController::getInstance()->getExtras();
    const std::string option = senderName(sender);
    if (option == "camera") {
        // Without the permission this tap only asks for it; the camera is not opened from here
        // afterwards.
        if (host->checkPermission("Camera"))
            host->openCamera();
        else
            host->requestPermission("Camera");
    } else if (option == "gallery") {
        if (host->checkPermission("Storage"))
            host->openGallery();
        else
            host->requestPermission("Storage");
    } else if (option == "save") {
        saveProfile();
    }
}

// The name is taken as typed, and an empty one is not refused here. It goes to the settings, to
// every label that shows it and to the server.
void MenuMain::saveProfile() {
    GameController* gc = GameController::getInstance();
    const std::string name = profileEditLayer->nameBox->getText();
    gc->setStringForKey(SettingsKey::kGuestName, name);
    profileNameLabel->setString(name);
    nameLabel->setString(name);
    downloadLayer->showName(name);

    SEngineIO::getInstance()->changeUserName(name);
    SEngineIO::getInstance()->setProfilePhoto(ownPhotoPath());
    // Reads the file again, since an avatar or a photo may have replaced it while the editor was
    // open.
    showOwnPhotoFile();

    gc->playSFX(kClick);
    state.isProfileEditOpen = false;
    profileEditLayer->close();
    // The editor had shrunk the profile's panel to scale 0, so the profile is opened anew and not
    // just uncovered.
    state.isProfileOpen = true;
    profileLayer->open();
    downloadPicturePending = true;  // redrawn with the new name
}

void MenuMain::showOwnPhotoFile() {
    forgetOwnPhotoTexture();
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(ownPhotoPath());
    // With no readable file the pictures already on the buttons stay.
    if (!texture) {
        engine::log("lobby: no own photo file to show");
        return;
    }
    showPhotoOn(profileButton, texture);
    showPhotoOn(profilePhotoButton, texture);
    downloadPhoto->setTexture(texture);
}

// Shows the own photo file in the editor, not one of the avatars: the highlight is taken away and
// the stored avatar number becomes -1.
void MenuMain::showAvatar(engine::Ref*) {
    forgetOwnPhotoTexture();
    profileEditLayer->showPhotoFile(ownPhotoPath());
    profileEditLayer->placeHighlight(-1);
    GameController::getInstance()->setIntegerForKey(SettingsKey::kProfileSelected, -1);
}
