#pragma once

// The entry screens on the headless harness: the recording socket fake for the game server,
// a recording host, a fresh settings store per test, a small HTTP stand-in for the
// IP-to-country service, and the controller's shared state back at start-up values.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/FacebookPlugin.h"
#include "engine/base/Scene.h"
#include "tests/harness/GameScreenTest.h"
#include "tests/support/LoopbackHttpServer.h"

// A Facebook plug-in that is logged in already (or not) and records logins.
class TestFacebook : public FacebookImpl {
  public:
    explicit TestFacebook(bool loggedIn) : _loggedIn(loggedIn) {}
    void init() override {}
    void login(const std::vector<std::string>&) override { ++logins; }
    bool isLoggedIn() override { return _loggedIn; }
    std::string getAccessToken() override { return "token-1"; }
    void api(const std::string&, const std::string&, const std::map<std::string, std::string>&,
             const std::string&) override {}
    void logout() override { _loggedIn = false; }
    int logins = 0;

  private:
    bool _loggedIn;
};

class EntryScreenTest : public GameScreenTest {
  protected:
    // A smaller frame draws faster; the design stays 1280 x 720.
    explicit EntryScreenTest(engine::Size frame = engine::Size(1280, 720))
        : GameScreenTest("entry", harness::Harness::Options{frame}) {}
    void SetUp() override;
    void TearDown() override;

    std::string stored(const char* key) const;
    // Steps frames (with a little real time for the HTTP worker) until `done` or `seconds`
    // of game time have passed; true when `done` came true.
    bool advanceUntil(const std::function<bool()>& done, double seconds = 5);
    // The screen layer of the running scene, as type T (nullptr when it is another).
    template <class T>
    T* screen() const {
        engine::Scene* scene = harness.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    // Answers the sign-up of the newest socket as the server would.
    void answerSignup(const std::string& plainJson);
    // Texts below `root` that are set but lay out no line (a box too small for the font).
    static std::vector<std::string> invisibleTexts(const engine::Node* root);

    LoopbackHttpServer country;  // the IP-to-country service; SetUp gives it its answer
};
