#pragma once

// Screen 2, the lobby: name, chips, level and photo of the player, the three ways to play, and
// every menu overlay. The hub holds the names and one state struct; its sections:
//   MenuMain.cpp           construction in order, life cycle, the scene
//   MenuMain_layout.cpp    the permanent layout and its opening animations (createItem)
//   MenuMain_play.cpp      play selection, the reachability check, the switch to the table
//   MenuMain_account.cpp   own user information, level up, own photo, best hand row
//   MenuMain_loading.cpp   the loading layer and its backdrop, the photo retry bound
//   MenuMain_overlays.cpp  building the overlays, the common open and close rules
//   MenuMain_back.cpp      the back key, the close buttons, the quit dialog
//   MenuMain_network.cpp   listener slots, connection loss, account deleted
//   MenuMain_bonus.cpp     daily bonus, rewarded video and its waiting clock, table result
//   MenuMain_profile.cpp   the profile and its editing, the host's new photo
//   MenuMain_settings.cpp  settings, about, logout, policy
//   MenuMain_deletion.cpp  the delete confirmation and the reset of the local data
//   MenuMain_leaderboard.cpp  the top players
//   MenuMain_help.cpp      help, guest instruction, rating, the personal-data screen
//   MenuMain_friends.cpp        friends, the online toast, the gift catalogue
//   MenuMain_notifications.cpp  polling, the invitation list, accept and decline
//   MenuMain_sharing.cpp        the sharing picture and button, the switch to Facebook
//   MenuMain_private.cpp        the private-table overlay and its slider
//   MenuMain_tournament.cpp     the tournament overlay, its slider and its rules

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "engine/services/HttpClient.h"
#include "lobby/Invitations.h"
#include "lobby/MenuMainState.h"
// Complete types: the common close rules take these overlays as LobbyOverlay.
#include "lobby/overlays/AboutOverlay.h"
#include "lobby/overlays/DailyBonusOverlay.h"
#include "lobby/overlays/DeleteConfirmOverlay.h"
#include "lobby/overlays/HelpOverlay.h"
#include "lobby/overlays/LeaderBoardOverlay.h"
#include "lobby/overlays/LobbySettingsOverlay.h"
#include "lobby/overlays/PersonalDataScreen.h"
#include "lobby/overlays/ProfileEditOverlay.h"
#include "lobby/overlays/ProfileOverlay.h"
#include "lobby/overlays/RewardedBonusPopup.h"
#include "lobby/overlays/TableResultPopup.h"
#include "lobby/overlays/VideoConfirmLayer.h"
#include "net/ListenerSlots.h"
#include "net/SEngineIO.h"

namespace engine {
class BandedPicture;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Node;
class Ref;
class Scene;
class ScrollView;
class Sprite;
class Texture2D;
class Touch;
}  // namespace engine
class LoadingLayer;
class LobbyOverlay;
class QuitDialog;
class GuestInstruction;
class NotificationListView;
class PrivateTableView;
class TournamentInfoView;
class TournamentView;

class MenuMain : public engine::Layer {
  public:
    static engine::Scene* scene();
    static MenuMain* create();
    // The lobby built last, for the controller and the host bridge; nullptr once it is gone.
    static MenuMain* MenuMainObject;
    ~MenuMain() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    MenuMainState state;

    // --- layout (MenuMain_layout.cpp) ---
    void createItem();

    // --- play selection (MenuMain_play.cpp) ---
    void playOptionSelection(engine::Ref* sender);
    void checkInternet();
    void onHttpRequestCompleted(engine::network::HttpClient* client,
                                engine::network::HttpResponse& response);
    void createPrivateTableCallBack(engine::Ref* sender);
    void joinTournamentBtnCallBack(engine::Ref* sender);
    void enableTournamentInfoBtn(float dt);
    void jumpPreviousScreen(float dt);

    // --- chips (MenuMain_account.cpp; the format itself is lobby/ChipsFormat.h) ---
    static std::string getChipsFormat(bool grouped, int value);
    // Writes chips `c` (already formatted) to the header, profile, private-table and
    // tournament labels, each in its own wording.
    void showChipsEverywhere(const std::string& formatted);
    void updateGame(float dt);

    // --- account events (MenuMain_account.cpp) ---
    void onGetUserInfo(int error, SEngineIO::userData data);
    void onLevelUp(int error, SEngineIO::Document& document);
    void onPhotoDownload(int error, std::string userId, engine::Texture2D* texture);
    void onUpdateUserInfoEvent(int error, std::string text);
    void createHighCard();

    // --- loading layer (MenuMain_loading.cpp) ---
    void createLoadingLayer();
    void showLoadingLayer();
    void hideLoadingLayer();
    // Construction step 12: the blurred snapshot of background and header behind the loading.
    void createLoadingBackdrop();

    // --- overlays (MenuMain_overlays.cpp) ---
    void createAboutLayer();
    void createSettingLayer();
    void createHelpLayer();
    void createTournamentLayer();
    void createPrivateTableLayer();
    void createProfileLayer();
    void createTournamentInfoLayer();
    void createInstructionLayer();
    void createProfileEditLayer();
    void createDeleteConfirmLayer();
    void createDownloadScreen();
    void createLeaderBoard();
    void createRecNotificationScroll();
    void createConfirmLayer();
    // The common rules: opening clears isLobbyActive, disables the play options, sets `flag`
    // and opens the overlay; closing (with the click sound when asked) undoes all of it.
    void openOverlay(LobbyOverlay* overlay, bool& flag);
    void closeOverlay(LobbyOverlay* overlay, bool& flag, bool withSound);
    // isLobbyActive and the play-option scroll view go together.
    void setLobbyActive(bool active);
    void instructionOption(engine::Ref* sender);

    // --- profile (MenuMain_profile.cpp) ---
    void profileEditBtnCallBack(engine::Ref* sender);
    void editProfileOptionCallBack(engine::Ref* sender);
    void profileSelectionCallBack(engine::Ref* sender);
    // The host stored a new "guest_profile.png" from the camera or the gallery.
    void showAvatar(engine::Ref* sender);
    // "guest_profile.png" in the writable directory.
    static std::string ownPhotoPath();

    // --- settings, about, deletion (MenuMain_settings.cpp, MenuMain_deletion.cpp) ---
    void settingOptionCallBack(engine::Ref* sender);
    void btnDeleteProfCallback(engine::Ref* sender);
    void deleteBackBtnCallBack(engine::Ref* sender);

    // --- header buttons of the other lobby sections ---
    void helpCallBack(engine::Ref* sender);
    void requestBtnCallBack(engine::Ref* sender);
    void profileCallBack(engine::Ref* sender);
    void settingCallBack(engine::Ref* sender);
    void leaderBoardCallBack(engine::Ref* sender);
    void rateCallBack(engine::Ref* sender);
    void shareBtnCallBack(engine::Ref* sender);
    void fbBtnCallBack(engine::Ref* sender);

    // --- back key, close buttons, quit dialog (MenuMain_back.cpp) ---
    void backBtnCallBack(engine::Ref* sender);
    void confirmLayerCallBack(engine::Ref* sender);

    // --- network (MenuMain_network.cpp) ---
    void createAllListener();
    void removeAllListener();
    void onDisconnectUser(int code);
    void onInternetOff(int code);
    void onReceivedError(int code);
    void onDeleteSelf(int error, SEngineIO::Document& document);
    void callDisconnetUser(float dt);
    // Switching a guest to Facebook: the connection closed, now log in again with Facebook.
    void connectWithFb();
    // After the own account was deleted: wipes the local data and leaves for the first screens.
    void reSetAllUserDefault();
    // Handlers of the notification, friend, gift and leaderboard sections.
    void onGiftInfo(int error, SEngineIO::Document& document);
    void onTopUserInfo(int error, SEngineIO::Document& document);
    void onGetNotification(int error, std::vector<SEngineIO::notificationData> notifications);
    void onDeleteNotification(int error);
    void onOnlineFriendNotification(int error, std::string name, std::string userId, int online);
    void onGetFriendInfo(int error, std::vector<std::string> friendIds);

    // --- friends, invitations, sharing (MenuMain_friends/_notifications/_sharing.cpp) ---
    void checkNotification(float dt);
    void updateNotificationScroll(int count);
    void acceptNotification(engine::Ref* sender);
    void declineNotification(engine::Ref* sender);
    // The two pictures for sharing (the chips, the personal data) are drawn off screen one
    // band of rows a frame, from the frame after the lobby's build. Each file is written in the
    // background once drawn.
    void drawPendingPicture();
    // A share needs its picture now: draws what is still waiting and waits for the writes.
    void finishPictures();
    // Begins the next waiting picture; false when none waits.
    bool startNextPicture();
    void startSharingPicture();
    void startDownloadPicture();
    void writePicture();
    bool sharingPicturePending = true;
    bool downloadPicturePending = true;
    std::unique_ptr<engine::BandedPicture> picture;  // the one being drawn
    std::string pictureFile;
    engine::RefPtr<engine::Node> sharingLayer;  // what the sharing picture shows, while drawn

    // --- private tables and tournaments (MenuMain_private.cpp, MenuMain_tournament.cpp) ---
    // Slider listeners; `eventType` 0 is the percentage change.
    void pTableSliderEvent(engine::Ref* sender, int eventType);
    void sliderEvent(engine::Ref* sender, int eventType);
    void joinTournamentInfoBtnCallBack(engine::Ref* sender);

    // --- daily bonus, rewarded video, table result (MenuMain_bonus.cpp) ---
    // Construction step 4: initialise the waiting clock once per device, restore it and
    // start its one-second tick.
    void initVideoClock();
    void createDailyBonus();
    void openBonusLayer();
    void collectBonusChipsCallBack(engine::Ref* sender);
    void hideBonusLayer(float dt);
    void freeChipsBtnCallBack(engine::Ref* sender);
    void createVideoConfirmLayer();
    void videoConfirmLayerCallBack(engine::Ref* sender);
    void enableRewardedBtn();
    void addRewardedChips();
    void loadVideoAds();
    void onRewardVideoBonus(int error, std::string status);
    void createRewardedBonus();
    void rewardBonusOkCallBack(engine::Ref* sender);
    void updateVideoBtnTimer(float dt);
    void gameWinInstruction();

    // --- permanent layout ---
    engine::Sprite* background = nullptr;  // "gamePlayBg.png"
    engine::Menu* topMenu = nullptr;
    engine::MenuItemSprite* helpButton = nullptr;         // "help_icon"
    engine::MenuItemSprite* invitationsButton = nullptr;  // "INVITEFRIEND_REQUEST"
    engine::Label* invitationsCountLabel = nullptr;
    engine::Sprite* freeChipsHolder = nullptr;
    engine::MenuItemSprite* freeChipsButton = nullptr;  // "free_chips"
    engine::ScrollView* playOptionScroll = nullptr;
    // Tags 1 to 3: "normalPlay", "tournament", "private".
    engine::MenuItemSprite* playOptionButtons[3] = {nullptr, nullptr, nullptr};
    engine::Node* tournamentAces = nullptr;
    engine::Sprite* headerPanel = nullptr;  // "penal.png"
    engine::Label* nameLabel = nullptr;
    engine::Label* chipsLabel = nullptr;
    engine::MenuItemSprite* profileButton = nullptr;  // "profile_selected3"
    engine::Sprite* photoFrame = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::MenuItemSprite* settingsButton = nullptr;     // "settings"
    engine::MenuItemSprite* leaderBoardButton = nullptr;  // "trophy_icon"
    engine::MenuItemSprite* rateButton = nullptr;         // "rate_icon"
    engine::MenuItemSprite* shareButton = nullptr;        // "share"
    engine::MenuItemSprite* fbButton = nullptr;           // "FB--button"

    LoadingLayer* loadingLayer = nullptr;
    engine::LayerColor* dimLayer = nullptr;  // black 220 behind instruction and video confirm

    // --- overlays, each built once and hidden ---
    LeaderBoardOverlay* leaderBoardLayer = nullptr;
    LobbySettingsOverlay* settingLayer = nullptr;
    HelpOverlay* helpLayer = nullptr;
    LobbyOverlay* tournamentLayer = nullptr;
    LobbyOverlay* tournamentInfoLayer = nullptr;
    LobbyOverlay* privateTableLayer = nullptr;
    LobbyOverlay* notificationLayer = nullptr;
    ProfileOverlay* profileLayer = nullptr;
    ProfileEditOverlay* profileEditLayer = nullptr;
    DailyBonusOverlay* dailyBonusLayer = nullptr;
    TableResultPopup* resultLayer = nullptr;
    GuestInstruction* instructionLayer = nullptr;
    VideoConfirmLayer* videoConfirmLayer = nullptr;
    RewardedBonusPopup* rewardedBonusLayer = nullptr;
    AboutOverlay* aboutLayer = nullptr;
    DeleteConfirmOverlay* deleteConfirmLayer = nullptr;
    PersonalDataScreen* downloadLayer = nullptr;
    QuitDialog* quitDialog = nullptr;

    // Widgets of the overlays that the hub's rules write; nullptr until their section
    // builds them.
    engine::Label* bonusChipsLabel = nullptr;    // daily bonus "CHIPS: ₹%s"
    engine::Label* profileNameLabel = nullptr;   // profile overlay
    engine::Label* profileChipsLabel = nullptr;  // profile overlay " ₹ %s"
    engine::MenuItemSprite* profilePhotoButton = nullptr;
    engine::Sprite* downloadPhoto = nullptr;          // personal-data screen
    engine::Label* privateTableChipsLabel = nullptr;  // "YOU HAVE ₹%s CHIPS."
    engine::Label* tournamentChipsLabel = nullptr;    // "YOU HAVE ₹%s"
    engine::MenuItemSprite* tournamentInfoButton = nullptr;
    engine::MenuItemSprite* tournamentJoinButton = nullptr;
    // The three amount labels and the join button, dimmed until the chips reach the first
    // buy-in.
    std::vector<engine::Node*> tournamentDimmedControls;

    // --- friends, invitations, private tables and tournaments ---
    PendingInvitations invitations;
    NotificationListView* notificationView = nullptr;
    PrivateTableView* privateTableView = nullptr;
    TournamentView* tournamentView = nullptr;
    TournamentInfoView* tournamentInfoView = nullptr;

  protected:
    MenuMain();

  private:
    // Lobby buttons act only on the lobby itself, never behind an overlay or the loading.
    bool acceptsLobbyButton() const { return state.isLobbyActive && !state.isLoadingShown; }
    // Stops the lobby's actions and timers, empties its slots and goes to screen `number`.
    void leaveTo(int number);
    // The own photo of a guest that has not arrived: asked again a bounded number of times.
    void retryOwnPhoto();
    void giveUpWaitingForPhoto(float dt);

    // Closing steps shared by the back key and the close buttons (MenuMain_back.cpp).
    void closeDownloadToDeleteConfirm();
    void closeAboutToSettings();
    void closeProfileEditToProfile();
    void closeTournamentInfoToTournament();
    void closeTournament();
    void closePrivateTable();
    void closeInstruction();
    void closeTournamentInfoAlone();
    void openQuitDialog();

    // Steps of the profile, settings, deletion and help sections.
    void saveProfile();
    void toggleSwitch(const std::string& name);
    void openDeleteConfirm();
    void confirmDeletion();
    void sharePersonalData();
    // The own photo file on the header, the profile panel and the personal-data screen.
    void showOwnPhotoFile();
    // A friend's user information (MenuMain_friends.cpp); the friends step ends when every
    // asked friend has answered.
    void onFriendUserInfo(const SEngineIO::userData& data);
    void showFriendToast(const std::string& text);
    // Shows entry `index` of the boots or buy-ins with its amounts and affordability.
    void showPrivateBoot(int index);
    void showTournamentBuyIn(int index);

    ListenerSlots _slots;
    engine::network::HttpRequestId _reachabilityRequest = 0;
    int _photoRetries = 0;
};
