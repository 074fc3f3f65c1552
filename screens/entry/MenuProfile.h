#pragma once

#include <string>

#include <rapidjson/fwd.h>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "engine/services/HttpClient.h"
#include "net/ListenerSlots.h"
#include "screens/common/LifeToken.h"

namespace engine {
class EditBox;
class LayerColor;
class MenuItemSprite;
class Ref;
class Scene;
class ScrollView;
class Sprite;
}  // namespace engine
class LoadingLayer;
class UpdatePopup;

// Screen 4: a guest picks a name and a picture (one of six avatars, or a photo from the camera
// or the gallery through the host) and plays; the screen checks the internet, signs the guest
// up and opens the lobby with the reply's data stored. A returning guest, and one retrying
// after a lost connection, is signed in at once. The chosen picture always ends up as
// "guest_profile.png" in the writable directory, 90 x 90 for an avatar.
// Sections: MenuProfile.cpp (building, avatars, photos), MenuProfile_signup.cpp (play, the
// country check, the sign-up reply, the update popup, back, network callbacks).
class MenuProfile : public engine::Layer {
  public:
    static engine::Scene* scene();
    static MenuProfile* create();
    // The screen that is showing, for the host's photo callback; nullptr when none.
    static MenuProfile* MenuProfileObject;
    ~MenuProfile() override;

    static constexpr int kNameLength = 14;
    static constexpr int kPictureSize = 90;
    static constexpr const char* kPhotoFile = "guest_profile.png";

    void createItem();
    void createLoadingLayer();
    void showLoadingLayer();
    void hideLoadingLayer();
    void createUpdateLayer();
    // The screen's network slots (its only list of them) and its key and touch listeners.
    void createAllListener();
    // Empties the network slots this screen still holds (a newer screen's stay).
    void removeAllListener();

    void playBtnCallBack(engine::Ref* sender);
    void backBtnCallBack(engine::Ref* sender);
    void cameraCallBack(engine::Ref* sender);
    void galleryCallBack(engine::Ref* sender);
    void profileSelectionCallBack(engine::Ref* sender);
    void profileCallBack(engine::Ref* sender);
    void updatePopupOption(engine::Ref* sender);
    // The host wrote a new photo to photoPath.
    void showAvatar(engine::Ref* sender);

    void checkInternet();
    void onHttpRequestCompleted(engine::network::HttpClient* client,
                                engine::network::HttpResponse& response);
    void onConnect(int code, rapidjson::Document& document);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void onDisconnectUser(int code);
    void onInternetOff(int code);
    void onReceivedError(int code);
    void onPhotoUploaded(int code, std::string senderId);

    std::string connectModeValue;
    std::string photoPath;
    // "", "playAsGuest" or "playAsFB" while the country check runs.
    std::string pendingLoginOption;
    bool isLoadingShown = false;
    bool isUpdatePopupShown = false;
    int selectedAvatar = 6;

    engine::EditBox* nameBox = nullptr;               // "nameBox"
    engine::MenuItemSprite* playButton = nullptr;     // "login-button"
    engine::MenuItemSprite* backButton = nullptr;     // "back_button"
    engine::MenuItemSprite* cameraButton = nullptr;   // "camera-icon"
    engine::MenuItemSprite* galleryButton = nullptr;  // "gallery-icon"
    engine::MenuItemSprite* avatarButton = nullptr;   // "avatarButton"
    engine::Sprite* selectionMarker = nullptr;
    engine::Sprite* avatarPanel = nullptr;
    engine::ScrollView* avatarStrip = nullptr;
    engine::MenuItemSprite* updateNowButton = nullptr;    // "ok"
    engine::MenuItemSprite* updateLaterButton = nullptr;  // "cancle"
    engine::MenuItemSprite* banButton = nullptr;          // "ban"
    engine::LayerColor* dimLayer = nullptr;
    LoadingLayer* loadingLayer = nullptr;
    UpdatePopup* updatePopup = nullptr;

  protected:
    MenuProfile();

  private:
    bool isBusy() const { return isLoadingShown || isUpdatePopupShown; }
    // Draws avatar `number` into a 90 x 90 picture and saves it as the guest photo.
    void saveAvatarPicture(int number);
    // The same for the chosen avatar, in the first frame after the build.
    void saveAvatarPictureAfterTheBuild();
    void showAvatarFrame(int number);
    void placeMarkerOn(int avatar);
    void openUpdatePopup(const std::string& message, bool banned);
    void leaveToLoginMode();

    LifeToken _life;  // guards the country reply
    ListenerSlots _slots;
    bool _closingOldConnection = false;  // while this screen closes a leftover connection
    engine::network::HttpRequestId _countryRequest = 0;
};
