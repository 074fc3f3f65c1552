#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "engine/services/HttpClient.h"
#include "net/ListenerSlots.h"
#include "screens/common/LifeToken.h"

namespace engine {
class LayerColor;
class MenuItemSprite;
class Ref;
class Scene;
}  // namespace engine
class LoadingLayer;
class MessagePopup;
class UpdatePopup;

// Screen 1: play with Facebook or as a guest, over the mode background with its turning star
// and twinkling sparkles. Every other screen falls back here when the connection is lost.
// Sections: MenuLoginMode.cpp (building, the star, keys, network callbacks),
// MenuLoginMode_login.cpp (the two login paths and the country check),
// MenuLoginMode_popups.cpp (guest confirmation, update and connection-error popups).
class MenuLoginMode : public engine::Layer {
  public:
    static engine::Scene* scene();
    static MenuLoginMode* create();
    // The screen that is showing, for the controller and the host callbacks; nullptr when none.
    static MenuLoginMode* MenuLoginModeObject;
    ~MenuLoginMode() override;

    void initGame();
    void createLoadingLayer();
    void showLoadingLayer();
    void hideLoadingLayer();
    void createInstructionLayer();
    void showInstruction();
    void hideInstruction();
    void createUpdateLayer();
    // The server refused the sign-up: its message, with "ok" and "cancle" for an update,
    // or only "ban" for a ban or a denied country.
    void openUpdateLayer(std::string message, int isBan, bool isCountryDeny);
    void createErrorMsgLayer();

    void loginOptionSelectCallBack(engine::Ref* sender);
    void instructionOption(engine::Ref* sender);
    void updatePopupOption(engine::Ref* sender);
    void errorOption(engine::Ref* sender);

    void checkInternet();
    void onHttpRequestCompleted(engine::network::HttpClient* client,
                                engine::network::HttpResponse& response);
    void updateGame(float dt);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    // The screen's network slots and its key and touch listeners.
    void createAllListener();
    // Empties the network slots this screen still holds (a newer screen's stay).
    void removeAllListener();
    void onDisconnectUser(int code);
    void onInternetOff(int code);
    void onReceivedError(int code);
    void onPhotoUploaded(int code, std::string senderId);

    bool isLoadingShown = false;
    bool isInstructionShown = false;
    bool isErrorPopupShown = false;
    bool isUpdatePopupShown = false;
    // "" or "playAsFB" while the country check runs.
    std::string pendingLoginOption;
    std::vector<engine::Vec2> sparklePositions;

    engine::MenuItemSprite* facebookButton = nullptr;     // "playAsFb"
    engine::MenuItemSprite* guestButton = nullptr;        // "playAsGuest"
    engine::MenuItemSprite* updateNowButton = nullptr;    // "ok"
    engine::MenuItemSprite* updateLaterButton = nullptr;  // "cancle"
    engine::MenuItemSprite* banButton = nullptr;          // "ban"
    engine::LayerColor* dimLayer = nullptr;
    LoadingLayer* loadingLayer = nullptr;
    MessagePopup* instructionPopup = nullptr;
    UpdatePopup* updatePopup = nullptr;
    MessagePopup* errorPopup = nullptr;

  protected:
    MenuLoginMode();

  private:
    // The network slots of this screen: its only list of them (createAllListener without
    // the input; taken again when a Facebook refusal hands the screen back its popup).
    void takeNetworkSlots();
    // Leaves the listener slots and builds this screen afresh.
    void reload();
    void connectWithFacebook();
    void enterGuestProfile(bool afterError);
    void enableLoginButtons();

    LifeToken _life;  // guards the country reply
    ListenerSlots _slots;
    engine::network::HttpRequestId _countryRequest = 0;
};
