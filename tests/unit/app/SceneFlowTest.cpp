// Screen switching by number, the start-up entry's design policy, and the Facebook sign-up
// reply the controller handles itself.

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <mutex>

#include "AppTestSupport.h"
#include "RecordingExtras.h"
#include "app/AppEntry.h"
#include "app/Extras.h"
#include "app/FacebookPlugin.h"
#include "app/HostCallbacks.h"
#include "app/PushPlugin.h"
#include "app/detail/SignupRefusal.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/Log.h"
#include "engine/services/MainThreadQueue.h"

namespace {

// Fixture that gives each test a clean director, an empty log and a controller whose host calls
// are recorded instead of sent on. Tests drive the controller, then read back its members, the
// stored settings, the captured log lines and the calls noted in host.
class SceneFlowTest : public AppTest {
  protected:
    // The base set-up goes first because the rest works on the controller. The log is emptied
    // before the sink is installed, so a test sees only lines written from here on.
    void SetUp() override {
        AppTest::SetUp();
        engine::Director::getInstance()->reset();
        clearLog();
        // Worker threads (HTTP of the screens) log too.
        engine::setLogSink([](const std::string& line) {
            // push_back on a vector is not safe across threads, so the sink takes the same lock as
            // clearLog and wasLogged.
            std::lock_guard<std::mutex> lock(logMutex);
            logged.push_back(line);
        });
        // The raw pointer stays here so that tests can read the recorded calls after the Extras
        // object has been built around it.
        host = new RecordingExtras;
        savedExtras = controller->extras;
        controller->extras = Extras::createWith(host);
    }
    void TearDown() override {
        // The recording Extras must be deleted while controller->extras still points to it. After
        // the next line that pointer is the saved object, which this fixture did not create.
        delete controller->extras;
        controller->extras = savedExtras;
        // Detaching the sink before the director is reset keeps lines written during the teardown
        // out of the captured log.
        engine::setLogSink(nullptr);
        engine::Director::getInstance()->reset();
        AppTest::TearDown();
    }
    // Not a pure read: each call runs one frame of zero length, so a pending scene change takes
    // effect before the scene is returned.
    engine::Scene* running() {
        engine::Director::getInstance()->step(0);  // a replaced scene switches on the next frame
        return engine::Director::getInstance()->getRunningScene();
    }
    // Feeds a parsed server reply to the controller as if it had come from the network. A failed
    // ASSERT leaves only this helper, so on malformed JSON onConnect is not called and the test
    // itself goes on.
    void reply(int code, const char* json) {
        rapidjson::Document document;
        document.Parse(json);
        ASSERT_FALSE(document.HasParseError()) << json;
        controller->onConnect(code, document);
    }

    static void clearLog() {
        std::lock_guard<std::mutex> lock(logMutex);
        logged.clear();
    }
    // Matches a whole line, not a part of one, so "createScene 1" is not found in "createScene
    // 10". The lock is held for the whole search because a worker may append meanwhile.
    static bool wasLogged(const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }

    // Static because the sink lambda captures nothing, and so that its storage does not depend on
    // the life of one fixture object.
    static std::mutex logMutex;
    static std::vector<std::string> logged;
    RecordingExtras* host = nullptr;
    Extras* savedExtras = nullptr;
};
std::mutex SceneFlowTest::logMutex;
std::vector<std::string> SceneFlowTest::logged;

// Each call must move the current number to the previous one, even when the number names no scene.
// Going from the lobby to the table first leaves 3 as the current number, which the first step
// expects as its previous one.
TEST_F(SceneFlowTest, CreateSceneKeepsTheCurrentAndPreviousNumbersAndLogsEachCall) {
    controller->currentScene = GameController::kLobby;
    controller->createScene(GameController::kTable, 5);
    engine::Scene* table = running();
    ASSERT_NE(table, nullptr);

    struct Step {
        int number;
        int previous;
        bool replacesTheScene;
    };
    // The previous column is the number of the row above: 3, then 2, 1, 4, 9 and -1. The numbers 9
    // and -1 build no scene, yet they are recorded and logged, and the scene that was running
    // stays.
    const Step steps[] = {{GameController::kLobby, 3, true},
                          {GameController::kLoginMode, 2, true},
                          {GameController::kGuestProfile, 1, true},
                          {9, 4, false},
                          {-1, 9, false},
                          {GameController::kConsent, -1, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.number);
        // Without this a line from an earlier step could satisfy the log check of this one.
        clearLog();
        // Marked rather than compared by address: a new scene may reuse a freed one's memory.
        running()->setName("before");
        controller->createScene(step.number, 7);
        EXPECT_EQ(controller->currentScene, step.number);
        EXPECT_EQ(controller->previousScene, step.previous);
        EXPECT_TRUE(wasLogged("createScene " + std::to_string(step.number)));
        // Both sides are bools. running() has let the switch happen, so a new scene lacks the mark
        // "before" while a kept scene still carries it.
        EXPECT_EQ(running()->getName() != "before", step.replacesTheScene);
    }
}

// The cut lies between 1.77 and 16:9. 1280 / 720 is 1.778 and fixes the height, 1770 / 1000 is
// 1.77 and fixes the width, as do the squarer frames. A frame with no height must also give
// FIXED_WIDTH.
TEST_F(SceneFlowTest, TheFramesAspectRatioChoosesTheDesignPolicy) {
    struct Case {
        float width, height;
        engine::ResolutionPolicy policy;
    };
    using engine::ResolutionPolicy;
    for (const Case& c : {Case{2400, 1080, ResolutionPolicy::FIXED_HEIGHT},
                          Case{1280, 800, ResolutionPolicy::FIXED_WIDTH},
                          Case{1920, 1080, ResolutionPolicy::FIXED_HEIGHT},
                          Case{1280, 720, ResolutionPolicy::FIXED_HEIGHT},
                          Case{1770, 1000, ResolutionPolicy::FIXED_WIDTH},
                          Case{1024, 768, ResolutionPolicy::FIXED_WIDTH},
                          Case{100, 0, ResolutionPolicy::FIXED_WIDTH}}) {
        EXPECT_EQ(AppEntry::designPolicyForFrame(c.width, c.height), c.policy)
            << c.width << "x" << c.height;
    }
    const AppEntry::SurfaceAttributes surface = AppEntry::surfaceAttributes();
    // Only the sum of the four colour channels is checked, so how the 32 bits are split among them
    // is left open.
    EXPECT_EQ(surface.red + surface.green + surface.blue + surface.alpha, 32);
    EXPECT_EQ(surface.depth, 24);
    EXPECT_EQ(surface.stencil, 8);
}

TEST_F(SceneFlowTest, StartUpListensToThePlugInsFitsTheFrameAndShowsTheSplash) {
    auto* director = engine::Director::getInstance();
    // The backend must be in place before start(), which chooses the policy from its frame. 2400 /
    // 1080 is 2.22, so the height is fixed at 720 and the width becomes 2400 * 720 / 1080 = 1600.
    director->setRenderBackend(engine::createHeadlessBackend(2400, 1080));
    EXPECT_TRUE(AppEntry::start());
    EXPECT_EQ(FacebookPlugin::getListener(), controller);
    EXPECT_EQ(PushPlugin::getListener(), controller);
    EXPECT_EQ(director->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_FLOAT_EQ(director->getVisibleSize().height, 720);
    EXPECT_FLOAT_EQ(director->getVisibleSize().width, 1600);
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 1);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_EQ(controller->currentScene, GameController::kSplash);
    EXPECT_NE(running(), nullptr);
    EXPECT_TRUE(wasLogged("createScene 0"));

    // Going to the background pauses the director and coming back resumes it. Both calls act at
    // once, without a frame in between.
    AppEntry::enterBackground();
    EXPECT_TRUE(director->isPaused());
    AppEntry::enterForeground();
    EXPECT_FALSE(director->isPaused());
    // The plug-ins keep their listener in static state, which would otherwise still point to this
    // controller in later tests.
    FacebookPlugin::setListener(nullptr);
    PushPlugin::setListener(nullptr);
}

// Code 0 marks a successful sign-up. The reply's fields go partly to controller members and partly
// to stored text, and then the lobby is opened through the usual scene switch.
TEST_F(SceneFlowTest, ASignUpWithDataStoresTheServersConfigurationAndOpensTheLobby) {
    controller->currentScene = GameController::kLoginMode;
    // A leftover from an earlier sign-up: the reply has two cards, so only HighCard1 and HighCard2
    // are rewritten and this third one must survive.
    controller->setStringForKey("HighCard3", "old");
    // The values mix types on purpose: 30.0 must be read as the integer 30, 5e12 does not fit an
    // int, and TBUYI holds a string among its numbers.
    reply(0, R"({"en":"SIGNUP","data":{"_id":"u-77","ukey":"k1","IS_DELETE_ON":1,
        "REWARD_VIDEO_TIME_IN_MINUTES":30.0,"REWARD_VIDEO_BONUS_CHIPS":5e12,"cli":7,"clp":42.5,
        "hcard":["K-14-","F-13-"],"dbInfo":{"isdb":1,"day":3,"bonus":2500},
        "TBUYI":[1000,5000,"x",10000],"DBS":[100,200,300],"PBUYI":[50]}})");

    EXPECT_TRUE(controller->giftNames.empty());
    EXPECT_TRUE(controller->giftPrices.empty());
    EXPECT_EQ(controller->userKey, "k1");
    EXPECT_EQ(controller->isDeleteOn, 1);
    EXPECT_EQ(controller->rewardVideoTimeInMinutes, 30);
    EXPECT_EQ(controller->rewardVideoBonusChips, INT_MAX);  // clamped, not wrapped
    // The string "x" is skipped without ending the list, so four entries give three buy-ins and
    // 10000 is still read.
    EXPECT_EQ(controller->tableBuyIns, (std::vector<int>{1000, 5000, 10000}));
    EXPECT_EQ(controller->dailyBonusChips, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(controller->privateBuyIns, std::vector<int>{50});
    // "isBonus": the lobby it opened showed the bonus at once and marked it seen.
    const std::pair<const char*, const char*> stored[] = {
        {"myLevel", "7"},       {"myPercentage", "42.5"}, {"HighCard1", "K-14-"},
        {"HighCard2", "F-13-"}, {"HighCard3", "old"},     {"HighCard", ""},
        {"isBonus", "0"},       {"currentDay", "3"},      {"currentDayChips", "2500"},
        {"connectAs", "Fb"},    {"userID", "u-77"}};
    for (const auto& [key, text] : stored)
        EXPECT_EQ(storedText(key), text) << key;
    EXPECT_EQ(controller->currentScene, GameController::kLobby);
    EXPECT_EQ(controller->previousScene, GameController::kLoginMode);
}

// A reply with missing or wrongly typed fields still counts as a sign-up when the code is 0: the
// lobby opens, and what can't be read is left unstored or emptied.
TEST_F(SceneFlowTest, ASignUpWithoutDataOrIdOpensTheLobbyWithEmptyLists) {
    struct Case {
        const char* reply;
        const char* userId;
    };
    // Without "_id" the daily bonus and the lists are not read even when they are there.
    for (const Case& c :
         {Case{R"({"en":"SIGNUP"})", ""},
          Case{R"({"data":{"DBS":[1,2],"dbInfo":{"day":5},"hcard":null,"cli":"high"}})", ""},
          Case{R"({"data":"not an object"})", ""}}) {
        SCOPED_TRACE(c.reply);
        controller->currentScene = GameController::kLoginMode;
        // Seeded so that an empty list afterwards proves it was cleared, not merely never filled.
        controller->tableBuyIns = {1};
        controller->setStringForKey("HighCard1", "kept");
        reply(0, c.reply);
        EXPECT_TRUE(controller->tableBuyIns.empty());
        EXPECT_TRUE(controller->dailyBonusChips.empty());
        EXPECT_TRUE(controller->privateBuyIns.empty());
        EXPECT_FALSE(isStored("currentDay"));
        // The second reply does carry "cli", but as a string, and that must not be stored as a
        // level.
        EXPECT_FALSE(isStored("myLevel"));
        EXPECT_EQ(storedText("HighCard1"), "kept");
        // The user id is written even when the reply has none, as an empty text.
        EXPECT_EQ(storedText("userID"), c.userId);
        EXPECT_EQ(storedText("connectAs"), "Fb");
        EXPECT_EQ(controller->currentScene, GameController::kLobby);
    }
    EXPECT_EQ(storedText("HighCard"), "");  // a null "hcard" still empties "HighCard"
}

// First the reading of the refusal alone, then the controller's answer to one. A numeric isBan in
// the reply settles the matter, and the country flag counts only when isBan is absent.
TEST_F(SceneFlowTest, ARefusalReadsBanBeforeCountryAndClearsTheLogin) {
    struct Case {
        const char* reply;
        int isBan;
        bool isCountryDeny;
        const char* msg;
    };
    // In the first row isBan is 0, so isCountryDeny stays false although the reply says true. The
    // third has no isBan and the country flag is taken. Values of the wrong type, such as "yes", 1
    // or a numeric msg, leave the defaults 0, false and empty.
    for (const Case& c :
         {Case{R"({"err":true,"msg":"update","data":{"isBan":0,"isCountryDeny":true}})", 0, false,
               "update"},
          Case{R"({"msg":"banned","data":{"isBan":1}})", 1, false, "banned"},
          Case{R"({"data":{"isCountryDeny":true}})", 0, true, ""},
          Case{R"({"data":{"isCountryDeny":1,"isBan":"yes"}})", 0, false, ""},
          Case{R"({"msg":5})", 0, false, ""}}) {
        SCOPED_TRACE(c.reply);
        rapidjson::Document document;
        document.Parse(c.reply);
        const SignupRefusal refusal = SignupRefusal::read(document);
        EXPECT_EQ(refusal.isBan, c.isBan);
        EXPECT_EQ(refusal.isCountryDeny, c.isCountryDeny);
        EXPECT_EQ(refusal.msg, c.msg);
    }

    // Stored first, so that the empty text after the refusal shows the login was cleared.
    controller->setStringForKey("connectAs", "Fb");
    controller->currentScene = GameController::kLobby;
    // A nonzero code makes onConnect treat the reply as a refusal. No scene is opened, so the
    // current number stays that of the lobby.
    reply(1, R"({"msg":"You are banned","data":{"isBan":1}})");
    EXPECT_EQ(storedText("connectAs"), "");
    EXPECT_EQ(controller->currentScene, GameController::kLobby);
    // The lobby has no refusal popup: the player is told by a toast.
    EXPECT_EQ(host->calls.back(), "displayToastMessage(You are banned)");
}

// The callbacks only queue their work, and the screen is looked at when the queue runs.
TEST_F(SceneFlowTest, HostCallbacksActOnTheNextFrameAndOnlyOnTheirScreen) {
    // The handlers are shared static state, so the defaults are put back before the test relies on
    // them.
    HostCallbacks::restoreDefaultHandlers();
    controller->currentScene = GameController::kTable;
    HostCallbacks::setUserAvatar();  // the table has no avatar to show: nothing happens
    HostCallbacks::btnEnable();
    EXPECT_FALSE(isStored("isVideoLoaded"));
    // Runs the queued work that a frame would otherwise run. Until then the setting is absent, as
    // the check before this shows.
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(storedText("isVideoLoaded"), "isVideoLoadedtrue");
    EXPECT_EQ(controller->currentScene, GameController::kTable);
}

// The two switches differ: analytics names are passed on even when analytics is off, while
// vibration obeys its own switch. Of the two doVibrate calls only the one after switching on
// reaches the host, hence two recorded calls in all.
TEST_F(SceneFlowTest, AnalyticsNamesGoToTheHostWhateverTheSwitchSays) {
    controller->setAnalyticEnabled(false);
    controller->setAnalyticsOperation("Splash_screen");
    controller->isVibrateEnabled = false;
    controller->doVibrate();
    controller->seVibrateEnabled(true);
    controller->doVibrate();
    EXPECT_EQ(host->calls,
              (std::vector<std::string>{"kochavaTracting(Splash_screen)", "doVibrate()"}));
    controller->onIdsAvailable("push-1", "token");
    EXPECT_EQ(controller->pushUserId, "push-1");
}

}  // namespace
