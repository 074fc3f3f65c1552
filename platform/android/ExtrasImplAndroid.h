#pragma once

#include <string>

#include "app/Extras.h"

// Each operation calls the static method of the host activity class of the same purpose.
// A method the host class lacks makes its operation do nothing and keep its default.
class ExtrasImplAndroid : public ExtrasImpl {
  public:
    explicit ExtrasImplAndroid(Extras* owner);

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
    [[maybe_unused]] Extras* owner;
    std::string uniqueId;
};

// Registers ExtrasImplAndroid as the platform implementation of createExtrasObject.
void useAndroidExtras();
