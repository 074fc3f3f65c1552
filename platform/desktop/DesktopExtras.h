#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Extras.h"

class HostOverlay;

// The desktop host: what the Android activity does for the game, done on a computer.
// Settings it reads: isEU, storePageUrl, profilePicturePath (the picture taken when no file
// chooser can be shown). Files it keeps in the writable directory: "device_id.txt",
// "guest_profile.png", "shared/", "analytics.log".
class DesktopExtras : public ExtrasImpl {
  public:
    static constexpr double kVideoLoadSeconds = 1.0;
    static constexpr int kVideoSeconds = 3;

    explicit DesktopExtras(Extras* owner);
    ~DesktopExtras() override;

    // The runner's clock: timed host work (the simulated video) advances here, each frame.
    void update(double seconds);
    void setOverlay(HostOverlay* overlay) { this->overlay = overlay; }
    static DesktopExtras* current();

    std::string getUniqueID() override;
    std::string getVersion() override;
    std::string getGmt() override;
    std::string getCountry() override;
    void doVibrate() override;
    void loadAds(int type) override;
    void showAds(int type) override;
    void hideAds(int type) override;
    void signInUser() override;
    void signOutUser() override;
    void showAllAchievements() override;
    void showAllLeaderboards() override;
    void unlockAchievementThis(std::string id) override;
    void incrementAchievementThis(std::string id, int steps) override;
    void updateLeaderboardThis(std::string id, long score) override;
    void showShareContent(std::string text, long value) override;
    void openAppStore() override;
    void openDeveloperAccount() override;
    void showFBPage() override;
    void showTwitterPage() override;
    void openCamera() override;
    void openGallery() override;
    bool checkPermission(std::string name) override;
    void requestPermission(std::string name) override;
    void displayToastMessage(std::string text) override;
    void kochavaTracting(std::string event) override;
    bool isEU() override;

  private:
    struct Timed {
        double at;
        std::function<void()> run;
    };
    void after(double seconds, std::function<void()> run);
    void choosePicture(const char* purpose);
    void unavailable(const char* what);

    [[maybe_unused]] Extras* owner;
    HostOverlay* overlay = nullptr;
    double clock = 0;
    std::vector<Timed> timers;
    bool videoLoading = false;
    bool videoLoaded = false;
    bool videoShowing = false;
};

// Registers DesktopExtras as the platform implementation of createExtrasObject.
void useDesktopExtras();
