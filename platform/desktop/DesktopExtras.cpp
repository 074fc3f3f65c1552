/*
 * Plays the host's part on a computer: some requests are carried out with local files, the
 * environment and a simulated rewarded video, and the rest are only logged. Delayed work goes
 * through after, which queues a function, and update, which advances the clock and runs what is
 * due. Without regular update calls no video ever loads or ends. Results go back to the game
 * through HostCallbacks. The overlay is optional, and each use of it tests for null first.
 */
#include "platform/desktop/DesktopExtras.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/BuildSettings.h"
#include "app/GameController.h"
#include "app/HostCallbacks.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"
#include "engine/ui/OpenUrl.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/PictureImport.h"
#include "platform/desktop/StableId.h"

namespace {
// The object created last, or null; current hands it out without giving up ownership.
DesktopExtras* live = nullptr;

ExtrasImpl* createDesktopExtras(Extras* owner) {
    return new DesktopExtras(owner);
}

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

void useDesktopExtras() {
    setExtrasFactory(&createDesktopExtras);
}

DesktopExtras::DesktopExtras(Extras* owner) : owner(owner) {
    live = this;
}

DesktopExtras::~DesktopExtras() {
    // A newer object may have taken over live already; destroying the older one must not clear it.
    if (live == this) live = nullptr;
}

DesktopExtras* DesktopExtras::current() {
    return live;
}

// The due time is absolute, counted from the clock as it stands now. Even with a delay of 0 the
// function does not run here but in update.
void DesktopExtras::after(double seconds, std::function<void()> run) {
    timers.push_back({clock + seconds, std::move(run)});
}

void DesktopExtras::update(double seconds) {
    clock += seconds;
    // Run what is due in time order; a timer may add timers.
    for (;;) {
        auto due = timers.end();
        // The search starts over after each run because a timer may change the vector. The strict
        // comparison lets timers with equal times run in the order they were added.
        for (auto it = timers.begin(); it != timers.end(); ++it)
            if (it->at <= clock && (due == timers.end() || it->at < due->at)) due = it;
        if (due == timers.end()) return;
        // Moved out and erased before the call: if run adds a timer, the vector may reallocate,
        // which would destroy a function still executing inside it.
        auto run = std::move(due->run);
        timers.erase(due);
        run();
    }
}

std::string DesktopExtras::getUniqueID() {
    return stableId("device_id.txt", "DESK");
}

std::string DesktopExtras::getVersion() {
    return ZARNOVI_VERSION;
}

std::string DesktopExtras::getGmt() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Minutes east of UTC, negative to the west. An offset of 19800 seconds gives 330 and
    // "+05:30"; -12600 gives -210 and "-03:30". The sign is printed apart, so both parts use the
    // absolute value.
    long offset = local.tm_gmtoff / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", offset < 0 ? '-' : '+',
                  std::labs(offset) / 60, std::labs(offset) % 60);
    return text;
}

std::string DesktopExtras::getCountry() {
    // The territory of the locale ("en_IN.UTF-8" gives "IN"); "" when it names none.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides alone. With LC_ALL set to "C" the
        // result is "", whatever LANG says.
        if (!value || !*value) continue;
        std::string locale = value;
        auto underscore = locale.find('_');
        // Two characters must follow the underscore: "en_IN" just passes with 2 + 3 = 5, "en_I"
        // does not.
        if (underscore == std::string::npos || underscore + 3 > locale.size()) return "";
        return locale.substr(underscore + 1, 2);
    }
    return "";
}

void DesktopExtras::doVibrate() {
    engine::log("host: vibrate");
}

void DesktopExtras::loadAds(int type) {
    if (type != 3) return unavailable("banner and interstitial ads");
    // One video at a time: a repeated request while one is loading or waiting adds no second
    // timer. A request during playback is accepted, so the next video can load meanwhile.
    if (videoLoaded || videoLoading) return;
    videoLoading = true;
    engine::log("host: loading a rewarded video");
    after(kVideoLoadSeconds, [this] {
        videoLoading = false;
        videoLoaded = true;
        engine::log("host: rewarded video ready");
        HostCallbacks::btnEnable();
    });
}

void DesktopExtras::showAds(int type) {
    if (type != 3) return unavailable("banner and interstitial ads");
    if (!videoLoaded || videoShowing) {
        engine::log("host: no rewarded video ready to show");
        return;
    }
    // Showing uses up the loaded video; another loadAds(3) is needed before the next show.
    videoLoaded = false;
    videoShowing = true;
    engine::log("host: playing the rewarded video");
    for (int left = kVideoSeconds; left > 0; --left) {
        // With 3 seconds the delays are 0, 1 and 2 for the texts 3, 2 and 1. The overlay is looked
        // up when the timer fires, so one set or removed during playback is respected.
        after(kVideoSeconds - left, [this, left] {
            if (overlay) overlay->showCountdown("Video ends in " + std::to_string(left) + " s");
        });
    }
    after(kVideoSeconds, [this] {
        if (overlay) overlay->showCountdown("");
        // Cleared before the callbacks, so that code they run no longer finds a video in progress.
        videoShowing = false;
        engine::log("host: rewarded video watched");
        HostCallbacks::addCashBagPoint();
        HostCallbacks::loadRewardedVideoAds();
    });
}

// Nothing to do, since showAds never puts a banner or interstitial on screen.
void DesktopExtras::hideAds(int) {}

void DesktopExtras::unavailable(const char* what) {
    engine::log("host: %s are not on the desktop", what);
}

void DesktopExtras::signInUser() {
    unavailable("game services");
}
void DesktopExtras::signOutUser() {
    unavailable("game services");
}
void DesktopExtras::showAllAchievements() {
    unavailable("achievements");
}
void DesktopExtras::showAllLeaderboards() {
    unavailable("platform leaderboards");
}
void DesktopExtras::unlockAchievementThis(std::string) {
    unavailable("achievements");
}
void DesktopExtras::incrementAchievementThis(std::string, int) {
    unavailable("achievements");
}
void DesktopExtras::updateLeaderboardThis(std::string, long) {
    unavailable("platform leaderboards");
}
void DesktopExtras::openDeveloperAccount() {
    unavailable("store pages");
}
void DesktopExtras::showFBPage() {
    unavailable("social pages");
}
void DesktopExtras::showTwitterPage() {
    unavailable("social pages");
}

void DesktopExtras::showShareContent(std::string text, long) {
    auto& files = engine::FileUtils::getInstance();
    std::string source = files.fullPathForFilename(text);
    // The name is tried as given first, then as a path inside the writable directory.
    if (source.empty()) source = files.fullPathForFilename(files.getWritablePath() + text);
    if (source.empty()) {
        engine::log("host: nothing to share at \"%s\"", text.c_str());
        return;
    }
    const std::string folder = files.getWritablePath() + "shared/";
    // Only the file name is kept, so the copy lands directly in the folder. A later share with the
    // same name replaces it.
    std::string target = folder + std::filesystem::path(source).filename().string();
    std::error_code error;
    files.createDirectories(folder);
    // The error_code form reports a failure instead of throwing. A folder that could not be
    // created shows up here as well, as a failed copy.
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        engine::log("host: sharing failed: %s", error.message().c_str());
        return;
    }
    engine::log("host: shared %s", target.c_str());
}

void DesktopExtras::openAppStore() {
    engine::openURL(BuildSettings::storePageUrl());
}

void DesktopExtras::openCamera() {
    choosePicture("camera");
}
void DesktopExtras::openGallery() {
    choosePicture("gallery");
}

// Camera and gallery both end up here; purpose changes only the log line. Each import goes to the
// same target file.
void DesktopExtras::choosePicture(const char* purpose) {
    const std::string target =
        engine::FileUtils::getInstance().getWritablePath() + "guest_profile.png";
    const std::string fallback = BuildSettings::getString("profilePicturePath", "");
    engine::log("host: %s opens a file chooser", purpose);
    // The callback captures nothing, so it stays valid even if this object is gone when the import
    // finishes. Without an imported picture the game is not called.
    importPictureAsync(fallback, target, [](bool imported) {
        if (imported) HostCallbacks::setUserAvatar();
    });
}

bool DesktopExtras::checkPermission(std::string) {
    return true;
}

void DesktopExtras::requestPermission(std::string name) {
    engine::log("host: permission \"%s\" is always granted here", name.c_str());
}

void DesktopExtras::displayToastMessage(std::string text) {
    // Logged first, so the message is not lost when there is no overlay.
    engine::log("toast: %s", text.c_str());
    if (overlay) overlay->showToast(text);
}

void DesktopExtras::kochavaTracting(std::string event) {
    auto& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + "analytics.log";
    // Append mode keeps earlier events, one JSON object per line. Opening and closing for each
    // event hands the line to the system at once; if the file cannot be opened, the event is
    // dropped.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        engine::log("host: cannot append to %s", path.c_str());
        return;
    }
    std::fprintf(file, "{\"event\":%s,\"time\":%lld}\n", jsonQuoted(event).c_str(),
                 static_cast<long long>(GameController::currentTimeMillis()));
    std::fclose(file);
}

bool DesktopExtras::isEU() {
    return BuildSettings::isEU();
}
