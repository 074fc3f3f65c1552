// The splash's work behind the pictures: the stored settings, the per-frame loader and the
// choice of the next screen.

#include "app/Extras.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "app/SettingsKeys.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Audio.h"
#include "engine/services/Log.h"
#include "screens/entry/MenuSplash.h"
#include "screens/entry/PicturePrefetch.h"

void MenuSplash::loadStoredData() {
    GameController* gc = GameController::getInstance();
    auto keepInt = [gc](const char* key, int value) {
        gc->setIntegerForKey(key, gc->getIntegerForKey(key, value));
    };
    auto keepBool = [gc](const char* key, bool value) {
        gc->setBoolForKey(key, gc->getBoolForKey(key, value));
    };
    auto keepString = [gc](const char* key, const std::string& value) {
        gc->setStringForKey(key, gc->getStringForKey(key, value));
    };

    gc->initLastDay();
    keepInt(SettingsKey::kIsConsent, 0);
    keepInt(SettingsKey::kMinit, 0);
    keepInt(SettingsKey::kSecond, 0);
    gc->setDoubleForKey(SettingsKey::kPastSecond, gc->getDoubleForKey(SettingsKey::kPastSecond, 0));
    keepBool(SettingsKey::kFirstTime, false);
    keepInt(SettingsKey::kIsBonus, 0);
    keepInt(SettingsKey::kCurrentDay, 0);
    keepInt(SettingsKey::kCurrentDayChips, 0);
    keepInt(SettingsKey::kMyLevel, 0);
    gc->setFloatForKey(SettingsKey::kMyPercentage,
                       gc->getFloatForKey(SettingsKey::kMyPercentage, 0));
    keepBool(SettingsKey::kBackgroundSound, true);
    keepBool(SettingsKey::kEffectSound, true);
    keepBool(SettingsKey::kStrengthMeter, true);
    keepInt(SettingsKey::kNoOfMsgAdded, 0);
    gc->setBoolForKey(SettingsKey::kIsVideoLoaded, false);
    keepString(SettingsKey::kMyCountry, "");
    gc->setAnalyticEnabled(gc->getBoolForKey(SettingsKey::kIsAnalyticsEnabled, true));
    keepString(SettingsKey::kConnectAs, "");
    keepString(SettingsKey::kGuestName, "");
    gc->setSFXEnabled(gc->getBoolForKey(SettingsKey::kIsSFXEnable, true));
    gc->setBGMEnabled(gc->getBoolForKey(SettingsKey::kIsBGMEnable, true));
    gc->seVibrateEnabled(gc->getBoolForKey(SettingsKey::kIsVibrateEnable, true));
    gc->setIntegerForKey(SettingsKey::kGameCounter,
                         gc->getIntegerForKey(SettingsKey::kGameCounter, 0) + 1);
    keepString(SettingsKey::kUserId, "");
    keepInt(SettingsKey::kLastUnlockLevel, 1);
    keepInt(SettingsKey::kProfileSelected, -1);
}

void MenuSplash::updateLoading(float /*dt*/) {
    const int images = static_cast<int>(imageList.size());
    const int sheets = images + static_cast<int>(plistList.size());
    const int music = sheets + static_cast<int>(bgmList.size());
    const int effects = music + static_cast<int>(sfxList.size());
    // A file that does not load is skipped: the caches log it and the next frame goes on.
    if (count < images) {
        engine::Image* picture = nullptr;
        if (!_pictures->take(static_cast<size_t>(count), picture)) return;  // still decoding
        if (picture) {
            engine::TextureCache::getInstance()->adoptImage(picture, imageList[count]);
            picture->release();
        }
    } else if (count < sheets) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistList[count - images]);
    } else if (count < music) {
        engine::Audio::getInstance().preload(bgmList[count - sheets]);
    } else if (count < effects) {
        engine::Audio::getInstance().preload(sfxList[count - music]);
    } else {
        cacheNextScreenPictures();
        // The next screen would decode a picture not cached yet in its build frame.
        if (getActionByTag(kMinimumTimeTag) == nullptr &&
            _nextScreenPicturesCached == nextScreenPictures.size())
            leave();  // the scene is being replaced; this layer lives until the frame ends
        else
            uploadNextPicture();
    }
    ++count;
}

// Making the storage of a texture the size of the sprite sheet (16 MB) takes most of a
// frame; it is made while the game starts, before the first frame, and the upload then only
// copies the pixels.
void MenuSplash::reserveBigTextures() {
    constexpr size_t kBigTextureBytes = 8u << 20;
    engine::RenderBackend* backend = engine::RenderBackend::current();
    if (backend == nullptr) return;
    for (const std::string& name : imageList) {
        int width = 0, height = 0;
        if (engine::Image::sizeOfFile(name, width, height) &&
            size_t(width) * size_t(height) * 4 >= kBigTextureBytes)
            backend->reserveTexture(width, height);
    }
}

// A big picture's first drawing uploads it; the screens after the splash draw many of them
// at once, so their first frame would hold for all the uploads together.
void MenuSplash::uploadNextPicture() {
    engine::RenderBackend* backend = engine::RenderBackend::current();
    const size_t pictures = imageList.size() + _nextScreenPicturesCached;
    if (backend == nullptr || _picturesUploaded >= pictures) return;
    const std::string& name = _picturesUploaded < imageList.size()
                                  ? imageList[_picturesUploaded]
                                  : nextScreenPictures[_picturesUploaded - imageList.size()];
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(name))
        backend->prepareTexture(texture);
    ++_picturesUploaded;
}

void MenuSplash::cacheNextScreenPictures() {
    while (_nextScreenPicturesCached < nextScreenPictures.size()) {
        engine::Image* picture = nullptr;
        if (!_pictures->take(imageList.size() + _nextScreenPicturesCached, picture)) return;
        if (picture) {
            engine::TextureCache::getInstance()->adoptImage(
                picture, nextScreenPictures[_nextScreenPicturesCached]);
            picture->release();
        }
        ++_nextScreenPicturesCached;
    }
}

void MenuSplash::leave() {
    unschedule("updateLoading");
    PushPlugin::idsAvailable();

    GameController* gc = GameController::getInstance();
    gc->showConnectionError = false;
    gc->isLowChips = false;
    gc->lastSessionResult = 0;
    gc->isDeleteOn = 0;
    gc->getExtras()->loadAds(3);

    const std::string connectAs = gc->getStringForKey(SettingsKey::kConnectAs, "");
    if (gc->getExtras()->isEU() && connectAs.empty() &&
        !gc->getBoolForKey(SettingsKey::kIsAcceptTC, false)) {
        gc->createScene(GameController::kConsent, 0);
    } else if (connectAs.empty() || connectAs == "Fb") {
        // With "Fb" the login-mode screen signs in with Facebook by itself.
        gc->createScene(GameController::kLoginMode, 0);
    } else if (connectAs == "Guest") {
        gc->createScene(GameController::kGuestProfile, 0);
    } else {
        engine::log("splash: unknown stored login mode \"%s\", showing the login choice",
                    connectAs.c_str());
        gc->createScene(GameController::kLoginMode, 0);
    }
}
