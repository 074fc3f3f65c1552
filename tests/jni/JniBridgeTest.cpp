// The Android bridge against test host classes in a real JVM.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "JavaVmFixture.h"
#include "app/Extras.h"
#include "app/HostCallbacks.h"
#include "engine/services/MainThreadQueue.h"
#include "platform/android/JniBridge.h"

extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);
extern "C" void JNI_OnUnload(JavaVM* vm, void* reserved);

namespace {

using JavaVmFixture::takeHostCalls;

// Every test starts with the bridge freshly attached to the full host. What the tests share within
// the process (handlers, queue, captured VM output) is reset afterwards, so a test may detach the
// bridge or swap its host without disturbing the next one.
class JniBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        env = JavaVmFixture::env();
        ASSERT_NE(env, nullptr);
        // Called by hand, in place of the Java runtime loading a library. It also attaches the
        // bridge again after a test that unloaded it.
        ASSERT_EQ(JNI_OnLoad(JavaVmFixture::vm(), nullptr), JNI_VERSION_1_6);
        ASSERT_TRUE(JniBridge::isAttached());
    }
    void TearDown() override {
        // Still null when SetUp stopped early or the test made no facade; deleting null does
        // nothing.
        delete extras;
        HostCallbacks::restoreDefaultHandlers();
        // Work posted but never drained must not run in a later test.
        engine::MainThreadQueue::instance().clear();
        JavaVmFixture::takeVmOutput();
    }

    // The partial host, loaded beside the full one under the same name.
    jclass usePartialHost() {
        jclass support = env->FindClass("BridgeTestSupport");
        jmethodID load = env->GetStaticMethodID(
            support, "loadIsolated", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/Class;");
        // This directory is not on the VM's class path, which lists just the full and support
        // classes, so the partial host has to come through the helper's own loading.
        jstring dir = env->NewStringUTF(JNI_TEST_CLASSES "/partial");
        jstring name = env->NewStringUTF(JNI_TEST_HOST_BINARY_NAME);
        auto host = static_cast<jclass>(env->CallStaticObjectMethod(support, load, dir, name));
        EXPECT_FALSE(env->ExceptionCheck());
        // From here the bridge calls the partial host. The caller owns the returned local
        // reference and deletes it.
        JniBridge::attach(JavaVmFixture::vm(), env, host);
        env->DeleteLocalRef(dir);
        env->DeleteLocalRef(name);
        env->DeleteLocalRef(support);
        return host;
    }

    JNIEnv* env = nullptr;
    Extras* extras = nullptr;
};

// One row of the table: an operation on the facade, what it must return, and the single line the
// host must record, without its line break.
struct OperationCase {
    const char* what;
    std::function<std::string(Extras&)> call;
    std::string result;
    std::string hostCall;  // "" when the host must not be called
};

// Lets operations without a result share the string-returning signature of the table; their rows
// expect "".
std::string none(std::function<void()> call) {
    call();
    return "";
}
std::string flag(bool value) {
    return value ? "true" : "false";
}

TEST_F(JniBridgeTest, EveryOperationCallsItsHostMethodWithItsArgumentsAndResult) {
    jclass host = JniBridge::hostClass();
    extras = Extras::create();
    // The id is asked once, at construction, and kept.
    EXPECT_EQ(takeHostCalls(host), "getUniqueID()\n");

    // The emoji takes four bytes in UTF-8 and a surrogate pair in Java, and the rupee sign takes
    // three bytes. A conversion that handles just the short forms would garble the name on its way
    // to the host.
    const std::string shareName =
        "shot \xF0\x9F\x82\xA1 \xE2\x82\xB9 1,000.png";  // emoji and rupee
    // The numbers are chosen for their width. -7 must reach the host's long with its sign, and
    // 5000000000 doesn't fit in 32 bits: cut down, it would arrive as 705032704. 2147483647 is the
    // largest int.
    const std::vector<OperationCase> cases = {
        {"getUniqueID", [](Extras& e) { return e.getUniqueID(); }, "DEV-4711", ""},
        {"getVersion", [](Extras& e) { return e.getVersion(); }, "2.5.1", "getVersion()"},
        {"getGmt", [](Extras& e) { return e.getGmt(); }, "+05:30", "getGmt()"},
        {"getCountry", [](Extras& e) { return e.getCountry(); }, "IN", "getCountry()"},
        {"doVibrate", [](Extras& e) { return none([&] { e.doVibrate(); }); }, "",
         "doVibratePhone()"},
        {"loadAds", [](Extras& e) { return none([&] { e.loadAds(3); }); }, "", "loadAd(3)"},
        {"showAds", [](Extras& e) { return none([&] { e.showAds(3); }); }, "", "showAd(3)"},
        {"hideAds", [](Extras& e) { return none([&] { e.hideAds(2); }); }, "", "hideAd(2)"},
        {"signInUser", [](Extras& e) { return none([&] { e.signInUser(); }); }, "", "signInUser()"},
        {"signOutUser", [](Extras& e) { return none([&] { e.signOutUser(); }); }, "",
         "signOutUser()"},
        {"showAllAchievements", [](Extras& e) { return none([&] { e.showAllAchievements(); }); },
         "", "showAllAchievements()"},
        {"showAllLeaderboards", [](Extras& e) { return none([&] { e.showAllLeaderboards(); }); },
         "", "showAllLeaderboards()"},
        {"unlockAchievementThis",
         [](Extras& e) { return none([&] { e.unlockAchievementThis("first_win"); }); }, "",
         "unlockAchievementThis(first_win)"},
        {"incrementAchievementThis",
         [](Extras& e) { return none([&] { e.incrementAchievementThis("rounds", -2); }); }, "",
         "incrementAchievementThis(rounds,-2)"},
        {"updateLeaderboardThis widens the sign",
         [](Extras& e) { return none([&] { e.updateLeaderboardThis("weekly", -7); }); }, "",
         "updateLeaderboardThis(weekly,-7)"},
        {"updateLeaderboardThis never narrows",
         [](Extras& e) { return none([&] { e.updateLeaderboardThis("alltime", 5000000000L); }); },
         "", "updateLeaderboardThis(alltime,5000000000)"},
        {"showShareContent keeps every character",
         [&](Extras& e) { return none([&] { e.showShareContent(shareName, 2147483647); }); }, "",
         "showShareContent(" + shareName + ",2147483647)"},
        {"openAppStore", [](Extras& e) { return none([&] { e.openAppStore(); }); }, "",
         "openAppStore()"},
        {"openDeveloperAccount", [](Extras& e) { return none([&] { e.openDeveloperAccount(); }); },
         "", "openDeveloperAccount()"},
        {"showFBPage", [](Extras& e) { return none([&] { e.showFBPage(); }); }, "", "showFBPage()"},
        {"showTwitterPage", [](Extras& e) { return none([&] { e.showTwitterPage(); }); }, "",
         "showTwitterPage()"},
        {"openCamera", [](Extras& e) { return none([&] { e.openCamera(); }); }, "", "openCamera()"},
        {"openGallery", [](Extras& e) { return none([&] { e.openGallery(); }); }, "",
         "openGallery()"},
        {"checkPermission granted", [](Extras& e) { return flag(e.checkPermission("Camera")); },
         "true", "checkPermission(Camera)"},
        {"checkPermission refused", [](Extras& e) { return flag(e.checkPermission("Storage")); },
         "false", "checkPermission(Storage)"},
        {"requestPermission",
         [](Extras& e) { return none([&] { e.requestPermission("Storage"); }); }, "",
         "requestPermission(Storage)"},
        {"displayToastMessage",
         [](Extras& e) {
             return none([&] { e.displayToastMessage("check internet connection...!"); });
         },
         "", "displayToastMessage(check internet connection...!)"},
        {"kochavaTracting",
         [](Extras& e) { return none([&] { e.kochavaTracting("Splash_screen"); }); }, "",
         "kochavaTracting(Splash_screen)"},
        {"isEU", [](Extras& e) { return flag(e.isEU()); }, "true", "isEU()"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(*extras), c.result);
        // Taking the record after each row leaves it empty for the next, so a missing, repeated or
        // additional host call fails the row that caused it.
        EXPECT_EQ(takeHostCalls(host), c.hostCall.empty() ? "" : c.hostCall + "\n");
        // A pending exception would make most later JNI calls invalid, so it is caught at the row
        // that left it.
        EXPECT_FALSE(env->ExceptionCheck());
    }
}

TEST_F(JniBridgeTest, AHostWithoutTheMethodsKeepsTheDefaultsAndNoExceptionPending) {
    // The host is swapped before the facade is created, because construction already asks for the
    // id.
    jclass host = usePartialHost();
    extras = Extras::create();

    EXPECT_EQ(extras->getUniqueID(), "VOLTEM8603519274");
    EXPECT_EQ(extras->getVersion(), "1.0.0");  // the host answered null
    EXPECT_EQ(extras->getGmt(), "1.0.0");
    EXPECT_EQ(extras->getCountry(), "null");
    EXPECT_FALSE(extras->isEU());
    EXPECT_FALSE(extras->checkPermission("Camera"));
    extras->loadAds(3);  // the host's loadAd takes a long: not the method the bridge calls
    extras->openCamera();
    extras->updateLeaderboardThis("weekly", 5);
    // getVersion() is the one call that reached the host, though its null answer still gave the
    // default. No loadAd line means that the long version was not called with the int argument.
    // Taking the record also clears it for the next part.
    EXPECT_EQ(takeHostCalls(host), "getVersion()\n");
    EXPECT_FALSE(env->ExceptionCheck());

    // A host method that throws is contained; the next call works.
    extras->displayToastMessage("hello");
    EXPECT_FALSE(env->ExceptionCheck());
    extras->kochavaTracting("Lobby");
    // The throwing method had already recorded itself, so both calls appear, in order.
    EXPECT_EQ(takeHostCalls(host), "displayToastMessage(hello)\nkochavaTracting(Lobby)\n");
    env->DeleteLocalRef(host);
}

TEST_F(JniBridgeTest, AfterUnloadingTheFacadeFallsBackToItsDefaults) {
    // Unloading comes before create(), so the facade is built with no bridge attached and has no
    // implementation behind it.
    JNI_OnUnload(JavaVmFixture::vm(), nullptr);
    EXPECT_FALSE(JniBridge::isAttached());
    extras = Extras::create();
    EXPECT_EQ(extras->impl(), nullptr);
    EXPECT_EQ(extras->getUniqueID(), "VOLTEM8603519274");
    EXPECT_EQ(extras->getCountry(), "null");
}

TEST_F(JniBridgeTest, NativesCalledFromAJavaThreadRunOnTheNextMainThreadFrame) {
    // Each name serves three times: as the end of the exported symbol, as the Java method to
    // register, and as the expected entry in `ran`. The order matters for the last.
    const char* names[] = {"setUserAvatar", "addCashBagPoint", "btnEnable", "loadRewardedVideoAds"};
    std::vector<JNINativeMethod> natives;
    for (const char* name : names) {
        std::string exported = std::string(JNI_TEST_NATIVE_PREFIX) + name;
        // Looks through the symbols already loaded in this process, so the natives must be
        // exported to be found.
        void* function = dlsym(RTLD_DEFAULT, exported.c_str());
        ASSERT_NE(function, nullptr) << exported << " is not exported";
        natives.push_back({const_cast<char*>(name), const_cast<char*>("()V"), function});
    }
    std::vector<std::string> ran;
    std::vector<std::thread::id> ranOn;
    auto recorder = [&](const char* name) {
        // `name` is copied because the parameter is gone once recorder() returns. The two vectors
        // are held by reference and must outlive each run of the handlers.
        return [&ran, &ranOn, name] {
            ran.push_back(name);
            ranOn.push_back(std::this_thread::get_id());
        };
    };
    // Same order as `names`; a handler wired to the wrong native would show up in the comparison
    // of `ran`.
    HostCallbacks::setHandlers({recorder("setUserAvatar"), recorder("addCashBagPoint"),
                                recorder("btnEnable"), recorder("loadRewardedVideoAds")});

    jclass full = JniBridge::hostClass();
    jclass partial = usePartialHost();
    // The two classes share a name but are separate to the VM, and natives are registered per
    // class, so each host gets its own registration and its own run.
    for (jclass host : {full, partial}) {
        ran.clear();
        ranOn.clear();
        ASSERT_EQ(env->RegisterNatives(host, natives.data(), static_cast<jint>(natives.size())), 0);
        jclass support = env->FindClass("BridgeTestSupport");
        jmethodID call = env->GetStaticMethodID(support, "callNativesFromThread",
                                                "(Ljava/lang/Class;)Ljava/lang/String;");
        auto failure = static_cast<jstring>(env->CallStaticObjectMethod(support, call, host));
        // The Java helper reports a failure as text; an empty string means that the thread made
        // its calls without trouble.
        EXPECT_EQ(JniBridge::toString(env, failure), "");
        env->DeleteLocalRef(failure);
        env->DeleteLocalRef(support);

        EXPECT_TRUE(ran.empty()) << "a native ran its work off the main thread";
        // Four natives, four queued entries, none run so far. drain() then plays the part of the
        // next frame and runs them on this thread.
        EXPECT_EQ(engine::MainThreadQueue::instance().pending(), 4u);
        engine::MainThreadQueue::instance().drain();
        // The queue must keep the order in which the Java thread made its calls.
        EXPECT_EQ(ran, std::vector<std::string>(std::begin(names), std::end(names)));
        for (auto id : ranOn)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
    env->DeleteLocalRef(partial);
}

TEST_F(JniBridgeTest, TenThousandCallsLeaveNoLocalReferenceBehind) {
    jclass host = JniBridge::hostClass();
    extras = Extras::create();
    // Drops the getUniqueID() line that construction recorded.
    takeHostCalls(host);
    JavaVmFixture::takeVmOutput();

    // The checked VM warns once a frame holds more local references than it planned for;
    // first show that a real leak is caught.
    ASSERT_EQ(env->PushLocalFrame(16), 0);
    // A hundred strings in a frame planned for 16, none of them released.
    for (int i = 0; i < 100; ++i)
        env->NewStringUTF("leak");
    // One more checked call while the frame is still full, before the pop frees it.
    env->GetVersion();
    // Frees the deliberate leak, so that it can't count against the real measurement below.
    env->PopLocalFrame(nullptr);
    const std::string warned = JavaVmFixture::takeVmOutput();
    // Should the VM stop warning or word it differently, the test stops here instead of passing
    // below for lack of a message.
    ASSERT_NE(warned.find("JNI local refs"), std::string::npos) << warned;

    ASSERT_EQ(env->PushLocalFrame(16), 0);
    // Four operations per round cover a string result, a string argument with a bool result, a
    // call without a result, and a long argument. A single reference left per round would add up
    // to 10000 in a frame planned for 16.
    for (int i = 0; i < 10000; ++i) {
        extras->getVersion();
        extras->checkPermission("Camera");
        extras->displayToastMessage("toast");
        extras->updateLeaderboardThis("weekly", i);
        // Empties the host's record at rounds 0, 1000, 2000 and so on, so it holds at most about
        // 4000 lines at a time.
        if (i % 1000 == 0) takeHostCalls(host);
    }
    env->GetVersion();
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(JavaVmFixture::takeVmOutput().find("JNI local refs"), std::string::npos);
    // The record belongs to the host class and outlives this test, so the last rounds are taken
    // out too.
    takeHostCalls(host);
}

}  // namespace
