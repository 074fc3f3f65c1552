#pragma once

#include <string>

class Extras;

// The host platform's services, one implementation per platform. Slot order matters to hosts
// that bind by position, so new operations go only before the destructor, never between.
class ExtrasImpl {
  public:
    virtual std::string getUniqueID() = 0;
    virtual std::string getVersion() = 0;
    virtual std::string getGmt() = 0;
    virtual std::string getCountry() = 0;
    virtual void doVibrate() = 0;
    virtual void loadAds(int type) = 0;
    virtual void showAds(int type) = 0;
    virtual void hideAds(int type) = 0;
    virtual void signInUser() = 0;
    virtual void signOutUser() = 0;
    virtual void showAllAchievements() = 0;
    virtual void showAllLeaderboards() = 0;
    virtual void unlockAchievementThis(std::string id) = 0;
    virtual void incrementAchievementThis(std::string id, int steps) = 0;
    virtual void updateLeaderboardThis(std::string id, long score) = 0;
    virtual void showShareContent(std::string text, long value) = 0;
    virtual void openAppStore() = 0;
    virtual void openDeveloperAccount() = 0;
    virtual void showFBPage() = 0;
    virtual void showTwitterPage() = 0;
    virtual void openCamera() = 0;
    virtual void openGallery() = 0;
    virtual bool checkPermission(std::string name) = 0;
    virtual void requestPermission(std::string name) = 0;
    virtual void displayToastMessage(std::string text) = 0;
    virtual void kochavaTracting(std::string event) = 0;
    virtual bool isEU() = 0;
    virtual ~ExtrasImpl() = default;
};

// The implementation of the running platform; nullptr where there is none. The platform layer
// (the desktop runner, the Android library's load hook) registers its factory at start-up.
ExtrasImpl* createExtrasObject(Extras* owner);
using ExtrasFactory = ExtrasImpl* (*)(Extras* owner);
void setExtrasFactory(ExtrasFactory factory);

// What screens call. Supplies the defaults when the platform has no implementation or an
// operation answers with no text.
class Extras {
  public:
    static constexpr const char* kDefaultUniqueId = "VOLTEM8603519274";

    static Extras* create();
    // Takes ownership of `impl` (may be nullptr); for tests and hosts that bring their own.
    static Extras* createWith(ExtrasImpl* impl);
    ~Extras();
    Extras(const Extras&) = delete;
    Extras& operator=(const Extras&) = delete;

    std::string getUniqueID();
    std::string getVersion();
    std::string getGmt();
    std::string getCountry();
    void doVibrate();
    void loadAds(int type);
    void showAds(int type);
    void hideAds(int type);
    void signInUser();
    void signOutUser();
    void showAllAchievements();
    void showAllLeaderboards();
    void unlockAchievementThis(std::string id);
    void incrementAchievementThis(std::string id, int steps);
    void updateLeaderboardThis(std::string id, long score);
    void showShareContent(std::string text, long value);
    void openAppStore();
    void openDeveloperAccount();
    void showFBPage();
    void showTwitterPage();
    void openCamera();
    void openGallery();
    bool checkPermission(std::string name);
    void requestPermission(std::string name);
    void displayToastMessage(std::string text);
    void kochavaTracting(std::string event);
    bool isEU();
    // Never forwarded: the game checks reachability itself.
    bool isInternetConnected() { return false; }

    ExtrasImpl* impl() const { return platform; }

  private:
    Extras() = default;
    void createObject();

    ExtrasImpl* platform = nullptr;
    std::string reserved;
};
