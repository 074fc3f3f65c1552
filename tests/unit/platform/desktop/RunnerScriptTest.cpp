// The runner's command line and its script of steps.

#include <gtest/gtest.h>

#include "platform/desktop/RunnerOptions.h"
#include "platform/desktop/ScriptPlayer.h"

namespace {

TEST(RunnerOptionsTest, ReadsEverySwitch) {
    std::string error;
    auto options = RunnerOptions::parse(
        {"--headless", "--server", "127.0.0.1:9001", "--config", "c.json", "--data-dir", "/tmp/d",
         "--screenshots", "shots", "--script", "s.txt", "--exit-after", "12.5"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->server, "127.0.0.1:9001");
    EXPECT_EQ(options->configFile, "c.json");
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->screenshotsDir, "shots");
    EXPECT_EQ(options->scriptFile, "s.txt");
    EXPECT_DOUBLE_EQ(options->exitAfterSeconds, 12.5);
}

TEST(RunnerOptionsTest, RefusesBadArgumentsWithAReason) {
    const std::vector<std::vector<std::string>> bad = {
        {"--server"},
        {"--server", "nohost"},
        {"--server", "h:99999"},
        {"--exit-after", "0"},
        {"--exit-after", "soon"},
        {"--exit-after", "nan"},
        {"--fast"},
        {"--data-dir", ""},
        {"--config"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(RunnerOptions::parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

class RecordingTarget : public ScriptTarget {
  public:
    std::vector<std::string> done;
    bool tapNamed(const std::string& name) override { return done.push_back("tap " + name), true; }
    void tapAt(float x, float y) override {
        done.push_back("tap " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void typeText(const std::string& text) override { done.push_back("type [" + text + "]"); }
    void pressBack() override { done.push_back("back"); }
    void screenshot(const std::string& name) override { done.push_back("shot " + name); }
};

TEST(ScriptPlayerTest, StepsRunOneAFrameAndWaitsHoldTheRest) {
    std::string error;
    auto player = ScriptPlayer::parse(
        "# guest sign-up\n"
        "wait 4\n"
        "tap playAsGuest\n"
        "\n"
        "  tap 640 360  \n"
        "type Ravi Kumar\n"
        "type\n"
        "back\n"
        "wait 0.5\n"
        "shot lobby\n",
        error);
    ASSERT_TRUE(player) << error;
    RecordingTarget target;
    const double frame = 1.0 / 60;
    int frames = 0;
    while (!player->finished() && frames < 1000) {
        player->update(frame, target);
        ++frames;
        if (frames * frame < 4.0 - 1e-9) {
            EXPECT_TRUE(target.done.empty()) << "at frame " << frames;
        }
    }
    EXPECT_EQ(target.done,
              (std::vector<std::string>{"tap playAsGuest", "tap 640,360", "type [Ravi Kumar]",
                                        "type []", "back", "shot lobby"}));
    EXPECT_NEAR(frames * frame, 4.5 + 7 * frame, 2 * frame);
}

TEST(ScriptPlayerTest, ABadLineIsRefusedWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    for (const Case& c : {Case{"wait 1\njump 3\n", "line 2: unknown step \"jump\""},
                          Case{"wait\n", "line 1: wait needs seconds, not \"\""},
                          Case{"wait -1\n", "line 1: wait needs seconds, not \"-1\""},
                          Case{"tap\n", "line 1: tap needs a name or X Y"},
                          Case{"back now\n", "line 1: back takes nothing"},
                          Case{"shot ../../etc/x\n", "line 1: shot needs a plain file name"}}) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::parse(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
