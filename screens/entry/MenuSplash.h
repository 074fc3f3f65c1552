#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Layer.h"

namespace engine {
class Scene;
}
class PicturePrefetch;

// Screen 0: the maker's logo, then the title artwork for at least four seconds, while the
// stored settings are normalised, the controller takes the sign-up slots and the big
// pictures, sheets and sounds are loaded one per frame. Then it chooses the next screen:
// privacy consent, login mode or the guest profile.
class MenuSplash : public engine::Layer {
  public:
    static engine::Scene* scene();
    static MenuSplash* create();

    // What updateLoading loads, in this order.
    static const std::vector<std::string> imageList;
    static const std::vector<std::string> plistList;
    static const std::vector<std::string> bgmList;
    static const std::vector<std::string> sfxList;

    // The other picture files of the screens that follow (login mode, guest profile, lobby and
    // table), decoded and cached while the splash waits out its four seconds, so the frame
    // that builds one of those screens does not decode them.
    static const std::vector<std::string> nextScreenPictures;

    // The tag of the action that marks the four seconds of minimum display time.
    static constexpr int kMinimumTimeTag = 99;

    // Stores the device language's name under "languageId"; the argument is not used.
    void setCurrentLanguage(float unused);
    // Reads every start-up key with its default and writes it back, resets the per-start-up
    // flags and loads the sound, vibration and analytics switches into the controller.
    void loadStoredData();
    // One file a frame (a picture whose decode is not done yet waits for a later frame); once
    // all are in, the next screens' pictures are cached and four seconds passed, leaves for
    // the next screen.
    void updateLoading(float dt);

    // Calls of updateLoading so far.
    int32_t count = 0;

    ~MenuSplash() override;

  protected:
    MenuSplash();

  private:
    void addPictures();
    void reserveBigTextures();
    // Caches the next screens' pictures that are decoded by now; the rest wait a frame.
    void cacheNextScreenPictures();
    // Uploads one cached picture for drawing, in the frames spent waiting.
    void uploadNextPicture();
    void leave();

    // The pictures of imageList, then of nextScreenPictures, decoded off the main thread.
    std::unique_ptr<PicturePrefetch> _pictures;
    size_t _nextScreenPicturesCached = 0;
    size_t _picturesUploaded = 0;
};
