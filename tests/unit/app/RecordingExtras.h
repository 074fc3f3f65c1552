/*
 * Stands in for the platform side of the Extras facade. Each operation first writes its name and
 * arguments as one line of text into a shared list, and those with a result then return a preset
 * value, so a test sets the answers, calls the facade and compares the list.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Extras.h"

// A host that records every operation as "name(arguments)" and answers with set texts.
class RecordingExtras : public ExtrasImpl {
  public:
    // In call order, newest last. Tests compare whole entries, so a change to the text format
    // breaks them.
    std::vector<std::string> calls;
    std::string text;  // what every text operation answers
    // What both yes-or-no operations, checkPermission and isEU, return.
    bool answer = false;

    // The comma operator records the call first and then yields the text as the result.
    std::string getUniqueID() override { return note("getUniqueID()"), text; }
    std::string getVersion() override { return note("getVersion()"), text; }
    std::string getGmt() override { return note("getGmt()"), text; }
    std::string getCountry() override { return note("getCountry()"), text; }
    void doVibrate() override { note("doVibrate()"); }
    void loadAds(int type) override { note("loadAds(" + std::to_string(type) + ")"); }
    void showAds(int type) override { note("showAds(" + std::to_string(type) + ")"); }
    void hideAds(int type) override { note("hideAds(" + std::to_string(type) + ")"); }
    void signInUser() override { note("signInUser()"); }
    void signOutUser() override { note("signOutUser()"); }
    void showAllAchievements() override { note("showAllAchievements()"); }
    void showAllLeaderboards() override { note("showAllLeaderboards()"); }
    void unlockAchievementThis(std::string id) override {
        note("unlockAchievementThis(" + id + ")");
    }
    void incrementAchievementThis(std::string id, int steps) override {
        note("incrementAchievementThis(" + id + "," + std::to_string(steps) + ")");
    }
    // Arguments are joined by a comma without a space: "weekly" and -7 are recorded as
    // "updateLeaderboardThis(weekly,-7)".
    void updateLeaderboardThis(std::string id, long score) override {
        note("updateLeaderboardThis(" + id + "," + std::to_string(score) + ")");
    }
    void showShareContent(std::string t, long value) override {
        note("showShareContent(" + t + "," + std::to_string(value) + ")");
    }
    void openAppStore() override { note("openAppStore()"); }
    void openDeveloperAccount() override { note("openDeveloperAccount()"); }
    void showFBPage() override { note("showFBPage()"); }
    void showTwitterPage() override { note("showTwitterPage()"); }
    void openCamera() override { note("openCamera()"); }
    void openGallery() override { note("openGallery()"); }
    // The permission's name is only recorded; the result is the same for each name.
    bool checkPermission(std::string name) override {
        return note("checkPermission(" + name + ")"), answer;
    }
    void requestPermission(std::string name) override { note("requestPermission(" + name + ")"); }
    void displayToastMessage(std::string t) override { note("displayToastMessage(" + t + ")"); }
    void kochavaTracting(std::string event) override { note("kochavaTracting(" + event + ")"); }
    bool isEU() override { return note("isEU()"), answer; }

  private:
    // Appends without a lock, so the calls must not come from several threads at once.
    void note(const std::string& call) { calls.push_back(call); }
};
