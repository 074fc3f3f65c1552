#pragma once

// The process-wide hub every screen reaches: screen switching, shared state, the settings
// accessors and device utilities, the host bridge, the plug-in listeners and the Facebook
// sign-up routing. Main thread only. Its sections live in GameController_<concern>.cpp.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include <rapidjson/fwd.h>

#include "app/FacebookPlugin.h"
#include "app/Friends.h"
#include "app/PushPlugin.h"

class Extras;
namespace engine {
class Texture2D;
}

class GameController : public FacebookListener, public PushListener {
  public:
    static GameController* getInstance();
    static GameController* gameObject;

    // Screen numbers for createScene.
    enum Scene {
        kSplash = 0,
        kLoginMode = 1,
        kLobby = 2,
        kTable = 3,
        kGuestProfile = 4,
        kConsent = 5
    };

    std::string playMode;
    bool showConnectionError = false;
    bool isLowChips = false;
    int32_t lastSessionResult = 0;
    int32_t rewardVideoBonusChips = 0;
    int32_t rewardVideoTimeInMinutes = 0;
    int32_t isDeleteOn = 0;
    std::vector<int> tableBuyIns;
    std::vector<int> privateBuyIns;
    std::vector<int> dailyBonusChips;
    std::vector<Friends> friendsData;
    std::vector<std::string> friendIds;
    std::vector<std::string> giftNames;
    std::vector<int> giftPrices;
    std::vector<std::string> giftImageUrls;
    std::vector<std::string> giftImageFiles;
    std::vector<std::string> topUserIds;
    std::vector<std::string> topUserNames;
    std::vector<int> topUserChips;
    std::vector<int> topUserRanks;
    std::string pushUserId;
    std::string userKey;
    std::string countryCode;
    int32_t currentScene = 0;
    int32_t previousScene = 0;
    bool isSFXEnabled = false;
    bool isBGMEnabled = false;
    bool isAnalyticEnabled = false;
    bool isVibrateEnabled = false;
    Extras* extras = nullptr;  // made on first use: call getExtras()
    int32_t lastMDay = 0;
    int32_t lastMonth = 0;
    int32_t lastYear = 0;

    // --- scene flow (GameController_scenes.cpp) ---
    // Keeps currentScene/previousScene first, for any number; 0 runs the first scene,
    // 1 to 5 replace the running one, 3 passes `argument` to the table.
    void createScene(int number, int argument);

    // --- settings store (GameController_settings.cpp); values kept as text ---
    // The three cards of the player's best hand, in the order of the sign-up reply's "hcard".
    static constexpr const char* kHighCardKeys[] = {"HighCard1", "HighCard2", "HighCard3"};
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    void setStringForKey(const char* key, const std::string& value);
    bool getBoolForKey(const char* key, bool defaultValue);
    void setBoolForKey(const char* key, bool value);
    int getIntegerForKey(const char* key, int defaultValue);
    void setIntegerForKey(const char* key, int value);
    float getFloatForKey(const char* key, float defaultValue);
    void setFloatForKey(const char* key, float value);
    double getDoubleForKey(const char* key, double defaultValue);
    void setDoubleForKey(const char* key, double value);

    void setLanguageId(const std::string& language);
    std::string getLanguageId();
    std::string getFacebookName();
    std::string getFacebookID();

    // --- sounds and vibration (GameController_sounds.cpp) ---
    void setSFXEnabled(bool enabled);
    void setBGMEnabled(bool enabled);
    void seVibrateEnabled(bool enabled);
    void playSFX(const std::string& name);
    void playBGM(const std::string& name, bool loop);
    void stopSounds();
    void pauseSounds();
    void resumeSounds();
    void doVibrate();

    // --- device utilities (GameController_utils.cpp) ---
    static int getRandom(int low, int high);
    static int getRandom(int low, int high, int step);
    static int64_t currentTimeMillis();
    void initLastDay();
    bool isDayHasPassed();
    void setTodayAsLastDay();
    // The same, against a given local date (fields as the C library's broken-down time).
    void initLastDay(const std::tm& today);
    bool isDayHasPassed(const std::tm& today) const;
    void setTodayAsLastDay(const std::tm& today);
    // Splits a card text such as "L-14-" at its dashes; `separator` is not consulted.
    std::string getSubStringValue(const std::string& text, const std::string& separator,
                                  std::string& first, int& number);
    std::string getBase64EncodeForFile(const std::string& path);

    // The host bridge, created on first use.
    Extras* getExtras();

    // --- Facebook, push, analytics (GameController_social.cpp) ---
    static const std::vector<std::string>& facebookReadPermissions();
    void setAnalyticsOperation(const std::string& name);
    void setAnalyticEnabled(bool enabled);

    void onLogin(bool isLoggedIn, const std::string& message) override;
    void onAPI(const std::string& tag, const std::string& reply) override;
    void onSharedSuccess(const std::string&) override {}
    void onSharedFailed(const std::string&) override {}
    void onSharedCancel() override {}
    void onPermission(bool, const std::string&) override {}
    void onFetchFriends(bool, const std::string&) override {}
    void onRequestInvitableFriends(const std::string&) override {}
    void onInviteFriendsWithInviteIdsResult(bool, const std::string&) override {}
    void onInviteFriendsResult(bool, const std::string&) override {}
    void onGetUserInfo(const std::string&) override {}

    void onIdsAvailable(const std::string& userId, const std::string& pushToken) override;
    void onSendTag(bool, const std::string&, const std::string&) override {}
    void onGetTags(bool, const std::string&) override {}
    void onPostNotification(bool, const std::string&) override {}
    void onNotification(bool, const std::string&, const std::string&) override {}

    // --- network routing (GameController_network.cpp) ---
    // With 0 takes the sign-up and photo/notification slots of the network engine.
    void setSEngineIOListener(int reserved);
    void onConnect(int code, rapidjson::Document& document);
    void onPhotoUploaded(int code, const std::string& senderId);
    void onPhotoDownloaded(int code, const std::string& userId, engine::Texture2D* texture);
    void onSendNotificationToFriend(int code);
    void onGetNotification(int code);
    void onDeleteNotification(int code);

    // The screens the controller reaches into (defined beside createScene).
    void showLoginModeUpdateLayer(const std::string& msg, int isBan, bool isCountryDeny);
    void hideLoginModeLoadingLayer();
    void showAvatarOnCurrentScreen();
    void addRewardedChipsOnLobby();
    void enableRewardedButtonOnLobby();
    void loadVideoAdsOnLobby();

  private:
    GameController() = default;
    // Builds screen `number` and puts it on the director (GameController_scenes.cpp).
    void presentScene(int number, int argument);
};
