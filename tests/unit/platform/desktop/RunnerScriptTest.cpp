// The runner's command line and its script of steps.

#include <gtest/gtest.h>

#include "platform/desktop/RunnerOptions.h"
#include "platform/desktop/ScriptPlayer.h"

namespace {

// Covers the two parsers that steer the runner, one for the command line and one for the script,
// and the player that carries the script out. Both parsers return a result that tests false on
// failure and put the reason in `error`. A parsed player is moved on by update, which is given the
// frame's time and a target; here the target is a recorder, so the tests compare a list of strings
// instead of driving a game. Simulated frame times replace the clock, so no test has to wait.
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
    // Not among the switches given, so this checks the default.
    EXPECT_FALSE(options->noDraw);

    options = RunnerOptions::parse({"--no-draw"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->noDraw);
    // Only --no-draw was given; it turns headless on by itself.
    EXPECT_TRUE(options->headless);
}

TEST(RunnerOptionsTest, RefusesBadArgumentsWithAReason) {
    // Covers a missing value, a host without a port, a port above 65535, times that are zero, a
    // word or not a number, an unknown switch and an empty folder name. "nan" needs its own case
    // because number parsers commonly accept it.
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
        // New for each case, so a message left by an earlier one cannot pass the check below.
        std::string error;
        EXPECT_FALSE(RunnerOptions::parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

// Stands in for the game: each action adds one line to `done`, in the order the player asks for
// it. Questions such as canTap and currentScreen are answered but not recorded.
class RecordingTarget : public ScriptTarget {
  public:
    std::vector<std::string> done;
    std::string tappable;  // the one name canTap finds, once
    int screen = 0;
    bool canTap(const std::string& name, int index) override {
        // Only the first node of that name exists, so a wait for a third one can end only by its
        // time limit.
        return name == tappable && index == 1;
    }
    bool tapNamed(const std::string& name, int index) override {
        // The comma operator records the tap first and then returns true, so a tap always succeeds
        // here, even for a name canTap would refuse.
        return done.push_back("tap " + name + ":" + std::to_string(index)), true;
    }
    void dump(const std::string& name) override { done.push_back("dump " + name); }
    int currentScreen() override { return screen; }
    void tapAt(float x, float y) override {
        // The casts cut off the fraction, so 640.0 is written as 640.
        done.push_back("tap " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void typeText(const std::string& text) override { done.push_back("type [" + text + "]"); }
    void pressBack() override { done.push_back("back"); }
    void screenshot(const std::string& name) override { done.push_back("shot " + name); }
    void logStats() override { done.push_back("stats"); }
};

TEST(ScriptPlayerTest, StepsRunOneAFrameAndWaitsHoldTheRest) {
    std::string error;
    // The comment and the blank line are not steps, and the spaces around "tap 640 360" must be
    // ignored. That leaves two waits and nine actions.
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
        "shot lobby\n"
        "tap CLOSE:2\n"
        "dump lobby\n"
        "stats\n",
        error);
    ASSERT_TRUE(player) << error;
    RecordingTarget target;
    const double frame = 1.0 / 60;
    int frames = 0;
    // The limit of 1000 frames makes a script that never finishes fail the checks instead of
    // hanging the test.
    while (!player->finished() && frames < 1000) {
        player->update(frame, target);
        ++frames;
        // Up to frame 239, at 3.98 s, nothing may have run; from frame 240 on the wait of 4 s may
        // be over, and the slack covers rounding.
        if (frames * frame < 4.0 - 1e-9) {
            EXPECT_TRUE(target.done.empty()) << "at frame " << frames;
        }
    }
    // A name without a number means the first such node, inner spaces in typed text are kept, and
    // "type" alone sends an empty text.
    EXPECT_EQ(target.done, (std::vector<std::string>{
                               "tap playAsGuest:1", "tap 640,360", "type [Ravi Kumar]", "type []",
                               "back", "shot lobby", "tap CLOSE:2", "dump lobby", "stats"}));
    // The waits take 4.5 s, or 270 frames, and the actions about one frame each. Ten are allowed
    // for with 2 either way, so the total must be near 280.
    EXPECT_NEAR(frames * frame, 4.5 + 10 * frame, 2 * frame);
}

// An await holds the rest until its node can be tapped or its screen shows, or its bound passes.
TEST(ScriptPlayerTest, AwaitHoldsTheRestUntilItsConditionHoldsOrItsBoundPasses) {
    std::string error;
    auto player = ScriptPlayer::parse(
        "await ok\ntap ok\ntapif never\ntapif ok\nawait scene 2\nshot lobby\n"
        "await never:3 0.5\nback\n",
        error);
    ASSERT_TRUE(player) << error;
    RecordingTarget target;
    const double frame = 0.1;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            player->update(frame, target);
    };
    // 2 s pass without the node: an await without a bound must not give up that soon.
    run(20);
    EXPECT_TRUE(target.done.empty());
    target.tappable = "ok";
    // Four frames are enough for the await, the tap and both tapifs. The two records come from
    // "tap ok" and "tapif ok"; "tapif never" is passed over without holding up the rest.
    run(4);
    EXPECT_EQ(target.done, (std::vector<std::string>{"tap ok:1", "tap ok:1"}))
        << "tapif taps only what is there";
    run(20);
    EXPECT_EQ(target.done.size(), 2u) << "screen 2 is not showing yet";
    target.screen = 2;
    run(2);
    EXPECT_EQ(target.done.back(), "shot lobby");
    // Only 0.3 s of the 0.5 s bound can have passed. The four frames after that bring it to 0.7 s,
    // which leaves room for the "back" that follows.
    run(3);
    EXPECT_FALSE(player->finished()) << "the bound of 0.5 s has not passed";
    run(4);
    EXPECT_TRUE(player->finished());
    EXPECT_EQ(target.done.back(), "back");
}

TEST(ScriptPlayerTest, QuitIsAskedOnlyWhenItsStepRuns) {
    std::string error;
    auto player = ScriptPlayer::parse("wait 1\nquit\nback\n", error);
    ASSERT_TRUE(player) << error;
    RecordingTarget target;
    // 50 frames of 0.01 s make 0.5 s, half of the wait.
    for (int i = 0; i < 50; ++i)
        player->update(0.01, target);
    EXPECT_FALSE(player->quitAsked()) << "still waiting";
    // Stops on the frame that asks to quit, so the "back" after it must not have run by then.
    for (int i = 0; i < 60 && !player->quitAsked(); ++i)
        player->update(0.1, target);
    EXPECT_TRUE(player->quitAsked());
    EXPECT_TRUE(target.done.empty()) << "nothing ran before the quit";
}

TEST(ScriptPlayerTest, ABadLineIsRefusedWithItsNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The whole message is compared, so any change to its wording has to be made here too. Lines
    // are counted from 1, and names that become files may not contain a path.
    for (const Case& c : {Case{"wait 1\njump 3\n", "line 2: unknown step \"jump\""},
                          Case{"wait\n", "line 1: wait needs seconds, not \"\""},
                          Case{"wait -1\n", "line 1: wait needs seconds, not \"-1\""},
                          Case{"tap\n", "line 1: tap needs a name or X Y"},
                          Case{"back now\n", "line 1: back takes nothing"},
                          Case{"stats all\n", "line 1: stats takes nothing"},
                          Case{"quit now\n", "line 1: quit takes nothing"},
                          Case{"shot ../../etc/x\n", "line 1: shot needs a plain file name"},
                          Case{"dump a/b\n", "line 1: dump needs a plain file name"},
                          Case{"tap ok:0\n", "line 1: tap NAME:K counts K from 1"},
                          Case{"await\n", "line 1: await needs NAME or NAME:K (K from 1)"},
                          Case{"await scene x\n", "line 1: await scene needs a screen number"},
                          Case{"await ok soon\n",
                               "line 1: await takes NAME[:K] or scene N, then at most a number "
                               "of seconds"}}) {
        std::string error;
        EXPECT_FALSE(ScriptPlayer::parse(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
