// The desktop host: the simulated rewarded video, ids, sharing, analytics and pictures.

#include <SDL.h>
#include <SDL_image.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BuildSettings.h"
#include "app/HostCallbacks.h"
#include "engine/services/FileUtils.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/desktop/DesktopExtras.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/PictureImport.h"
#include "tests/unit/app/AppTestSupport.h"

namespace {

// Drives a DesktopExtras host through simulated time and real files, and checks what it reports
// back. What the host tells the game arrives through the HostCallbacks handlers, which append
// their names to `ran`; what it tells the player arrives in the overlay's `shown` list. Callbacks
// travel through the shared MainThreadQueue, so a test sees them after a drain, not straight after
// the call that caused them. Files are written to and read back from the test's own data folder,
// and the picture tests make their inputs with SDL and measure the results by loading them again.
class RecordingOverlay : public HostOverlay {
  public:
    std::vector<std::string> shown;
    void showToast(const std::string& text) override { shown.push_back("toast " + text); }
    void showCountdown(const std::string& text) override { shown.push_back("countdown " + text); }
};

class DesktopHostTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        BuildSettings::reset();
        // The handlers are matched by position, so their order here must stay that of the
        // callbacks they name. They capture the fixture, which is why TearDown puts the defaults
        // back.
        HostCallbacks::setHandlers({[this] { ran.push_back("setUserAvatar"); },
                                    [this] { ran.push_back("addCashBagPoint"); },
                                    [this] { ran.push_back("btnEnable"); },
                                    [this] { ran.push_back("loadRewardedVideoAds"); }});
        host.setOverlay(&overlay);
    }
    // The handlers go first and the queue is emptied next, so no callback left over from this test
    // can run later and write into a destroyed `ran`.
    void TearDown() override {
        HostCallbacks::restoreDefaultHandlers();
        engine::MainThreadQueue::instance().clear();
        BuildSettings::reset();
        AppTest::TearDown();
    }
    // Host time passes frame by frame; queued callbacks run at each frame's start.
    void runFor(double seconds) {
        // The 1e-9 slack keeps rounding in the repeated additions from adding a frame: runFor(0.9)
        // makes 18 updates of 0.05, not 19.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            engine::MainThreadQueue::instance().drain();
            host.update(0.05);
        }
        // Delivers what the last update queued; without it those callbacks would stay unseen until
        // the next runFor.
        engine::MainThreadQueue::instance().drain();
    }
    std::string readFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<std::string> ran;
    RecordingOverlay overlay;
    // Declared after `overlay`, so it is destroyed before the overlay whose address it was given.
    DesktopExtras host{nullptr};
};

TEST_F(DesktopHostTest, ARewardedVideoLoadsAfterASecondAndPaysOutAfterItsCountdown) {
    host.showAds(3);  // nothing loaded yet
    host.loadAds(3);
    host.loadAds(3);  // a second request while loading changes nothing
    // 18 frames make 0.9 s, just short of the one-second load. The next 0.2 s crosses it, and the
    // single btnEnable shows that the double request loaded once and that the early show paid
    // nothing.
    runFor(0.9);
    EXPECT_TRUE(ran.empty());
    runFor(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"btnEnable"});

    ran.clear();
    host.showAds(3);
    // 58 frames make 2.9 s of the 3 s video, so no reward may have arrived yet.
    runFor(2.9);
    EXPECT_TRUE(ran.empty());
    runFor(0.2);
    // The order matters: the reward comes first, then the request to load the next video.
    EXPECT_EQ(ran, (std::vector<std::string>{"addCashBagPoint", "loadRewardedVideoAds"}));
    // One text for each second that begins, then an empty text to end the countdown.
    EXPECT_EQ(overlay.shown, (std::vector<std::string>{
                                 "countdown Video ends in 3 s", "countdown Video ends in 2 s",
                                 "countdown Video ends in 1 s", "countdown "}));
    // Watched once: it must be loaded again before the next show.
    ran.clear();
    host.showAds(3);
    // Four seconds is longer than a whole video, so an empty `ran` means the show never started
    // rather than that it is still playing.
    runFor(4);
    EXPECT_TRUE(ran.empty());
}

TEST_F(DesktopHostTest, TheDeviceIdIsKeptInTheDataFolder) {
    const std::string id = host.getUniqueID();
    // rfind with position 0 can match only at the start, so a result of 0 means the id begins with
    // DESK.
    EXPECT_EQ(id.rfind("DESK", 0), 0u);
    EXPECT_EQ(id.size(), 20u);
    // A separate host object gives the same id, so the id does not live in one object's memory
    // alone.
    EXPECT_EQ(DesktopExtras(nullptr).getUniqueID(), id);
    EXPECT_EQ(readFile(folder + "/device_id.txt"), id + "\n");

    // A damaged file is written again with the same id.
    std::ofstream(folder + "/device_id.txt") << "bad id with spaces\n";
    // The old id comes back although the file no longer holds it, so the id must not depend on the
    // file's text being readable.
    EXPECT_EQ(host.getUniqueID(), id);
    EXPECT_EQ(readFile(folder + "/device_id.txt"), id + "\n");

    // Another data folder is another device.
    const std::string other = folder + "/other/";
    engine::FileUtils::getInstance().createDirectories(other);
    engine::FileUtils::getInstance().setWritablePath(other);
    EXPECT_NE(host.getUniqueID(), id);
    // Later code in this test's teardown sees the original folder again.
    engine::FileUtils::getInstance().setWritablePath(folder);
}

TEST_F(DesktopHostTest, ToastsSharingAnalyticsAndTheEUSetting) {
    host.displayToastMessage("check internet connection...!");
    EXPECT_EQ(overlay.shown, std::vector<std::string>{"toast check internet connection...!"});

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // share copies it.
    std::ofstream(folder + "/shot.png") << "picture";
    host.showShareContent("shot.png", 0);
    EXPECT_EQ(readFile(folder + "/shared/shot.png"), "picture");
    host.showShareContent("nowhere.png", 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/shared/nowhere.png"));

    host.kochavaTracting("Splash_screen");
    // The quote and the line break must be escaped: a raw line break would split the entry in two,
    // and neither half would parse below.
    host.kochavaTracting("odd \"name\"\n");
    std::istringstream lines(readFile(folder + "/analytics.log"));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
        rapidjson::Document entry;
        entry.Parse(line.c_str());
        // Stops here on a bad line, because the member lookups below need a parsed object.
        ASSERT_FALSE(entry.HasParseError()) << line;
        events.push_back(entry["event"].GetString());
        EXPECT_TRUE(entry["time"].IsInt64());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Splash_screen", "odd \"name\"\n"}));

    // SetUp has reset the settings, so this is the default; the next lines show that the setting
    // is read at each call and not once at construction.
    EXPECT_FALSE(host.isEU());
    BuildSettings::set("isEU", "true");
    EXPECT_TRUE(host.isEU());
    EXPECT_TRUE(host.checkPermission("Camera"));
}

// Returns void because ASSERT macros need that. A failed ASSERT ends only this helper, not the
// test that called it.
void writePicture(const std::string& path, int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 30, 30, 255));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

std::pair<int, int> pictureSize(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    // A file that cannot be loaded gives 0 by 0, so the size comparison fails with readable
    // numbers instead of using a null surface.
    if (!surface) return {0, 0};
    std::pair<int, int> size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

TEST_F(DesktopHostTest, PicturesBecomeAPngOfAtMost512KeepingProportions) {
    const std::string target = folder + "/guest_profile.png";
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // The longer side sets the scale: 1024x600 is halved to 512x300; 300x2000 is scaled by 0.256,
    // and the width 76.8 rounds to 77; 100x80 already fits and is not enlarged.
    for (const Case& c :
         {Case{1024, 600, 512, 300}, Case{300, 2000, 77, 512}, Case{100, 80, 100, 80}}) {
        writePicture(folder + "/in.png", c.width, c.height);
        ASSERT_TRUE(importPicture(folder + "/in.png", target));
        EXPECT_EQ(pictureSize(target), std::make_pair(c.expectedWidth, c.expectedHeight))
            << c.width;
    }
    std::ofstream(folder + "/not-a-picture.png") << "hello";
    EXPECT_FALSE(importPicture(folder + "/not-a-picture.png", target));
    EXPECT_EQ(pictureSize(target), std::make_pair(100, 80));  // the earlier picture stays
}

TEST_F(DesktopHostTest, TheGalleryWithoutADisplayTakesThePictureSettingAndTellsTheGame) {
    // With both variables gone the host sees no display, which is the case that takes the picture
    // from the setting. The change lasts for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    writePicture(folder + "/chosen.png", 800, 800);
    BuildSettings::set("profilePicturePath", folder + "/chosen.png");
    host.openGallery();
    // Sleeps at most 500 times 5 ms, about 2.5 s, and ends as soon as a callback has run, so a
    // missing answer fails the check below instead of hanging.
    for (int frame = 0; frame < 500 && ran.empty(); ++frame) {
        SDL_Delay(5);
        engine::MainThreadQueue::instance().drain();  // the import's answer
        engine::MainThreadQueue::instance().drain();  // the host callback it queues
    }
    EXPECT_EQ(ran, std::vector<std::string>{"setUserAvatar"});
    // 800x800 is above the limit of 512, so the gallery path scales the picture as a direct import
    // does.
    EXPECT_EQ(pictureSize(folder + "/guest_profile.png"), std::make_pair(512, 512));
}

}  // namespace
