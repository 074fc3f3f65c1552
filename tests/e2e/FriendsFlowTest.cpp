// Friends meeting at a private table through an invitation, a guest switching to Facebook
// and a tournament joined with a chosen buy-in, against the local game server. Player A runs
// in this process on the harness; the others are runs of the headless game with a script.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <rapidjson/document.h>

#include "app/BuildSettings.h"
#include "app/Extras.h"
#include "app/GameController.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/UserDefault.h"
#include "game/Game.h"
#include "lobby/MenuMain.h"
#include "net/SEngineIO.h"
#include "table/GamePlay.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/harness/Harness.h"
#include "tests/unit/app/RecordingExtras.h"

namespace {

using e2e::then;

// A new account's first lobby opens with the daily bonus; collecting it closes it after its
// coins have flown (about four seconds).
std::vector<std::string> signUpWithFacebook() {
    return {"await playAsFb",      "tap playAsFb",      "await scene 2",
            "await collect-bonus", "tap collect-bonus", "wait 4.5"};
}

// The server's social graph: the first user (the runner's default) and two friends of it.
constexpr const char* kPlayerA = "100000000000001";
constexpr const char* kPlayerB = "100000000000002";
constexpr const char* kConfigB = R"({"facebookId":"100000000000002","facebookName":"Asha Friend",)"
                                 R"("facebookToken":"friend2-token"})";

// Player A's Facebook session in this process: always logged in with the graph's token.
class GraphFacebook : public FacebookImpl {
  public:
    void init() override {}
    void login(const std::vector<std::string>&) override {}
    bool isLoggedIn() override { return true; }
    std::string getAccessToken() override { return "desktop-token"; }
    void api(const std::string&, const std::string&, const std::map<std::string, std::string>&,
             const std::string&) override {}
    void logout() override {}
};

// What a run of the game has logged so far, for failure messages.
std::string logOf(const e2e::TempDir& data) {
    std::ifstream file(data.path() + "/zarnovi.log");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

rapidjson::Document parse(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

class FriendsFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.running()) << "devserver did not start:\n" << server.output();
        BuildSettings::reset();
        BuildSettings::set("gameServerHost", "127.0.0.1");
        BuildSettings::set("gameServerPort", std::to_string(server.port()));
        BuildSettings::set("reachabilityAddress",
                           "http://127.0.0.1:" + std::to_string(server.port()) + "/self");
        engine::UserDefault::getInstance().setStorePath(dataA.path() + "/store.sqlite");
        GameController* gc = GameController::getInstance();
        delete gc->extras;
        auto* host = new RecordingExtras();
        host->text = "E2E-FRIENDS-A";
        gc->extras = Extras::createWith(host);
        FacebookPlugin::install(std::make_unique<GraphFacebook>());
        Game::installScreens();
        gc->startNetwork();
        gc->currentScene = GameController::kLoginMode;
        gc->friendIds.clear();
        gc->friendsData.clear();
        auto* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
        ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));
    }

    void TearDown() override {
        SEngineIO::destroyInstance();
        FacebookPlugin::install(nullptr);
        engine::UserDefault::getInstance().close();
    }

    // Frames of player A with a little real time for the network, until `done` or the bound.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 40) {
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return done();
    }
    bool pumpUntilLog(const e2e::GameProcess& game, const std::string& text, double seconds) {
        return pumpUntil([&] { return game.waitForLog(text, 0); }, seconds);
    }

    // Player A signs in with Facebook; the controller opens the lobby.
    void signInA() {
        GameController* gc = GameController::getInstance();
        gc->setStringForKey("facebookName", "Desktop Player");
        gc->setSEngineIOListener(0);
        SEngineIO::getInstance()->connectAsFB("Desktop Player", "-", "desktop-token", kPlayerA);
        ASSERT_TRUE(pumpUntil([] { return MenuMain::MenuMainObject != nullptr; }))
            << server.output();
        MenuMain::MenuMainObject->hideLoadingLayer();
        harness.advance(1.0);
        // A new account's first lobby holds the daily bonus until it is collected.
        ASSERT_TRUE(harness.tap("collect-bonus"));
        ASSERT_TRUE(pumpUntil([] { return MenuMain::MenuMainObject->state.isLobbyActive; }, 10));
    }

    // The server's user id of a signed-in client that is not player A.
    std::string otherClient() {
        const rapidjson::Document clients = parse(server.get("/control/clients").body);
        if (!clients.IsObject() || !clients.HasMember("clients")) return "";
        for (const auto& client : clients["clients"].GetArray()) {
            if (!client["uid"].IsString()) continue;
            const std::string uid = client["uid"].GetString();
            if (!uid.empty() && uid != SEngineIO::getInstance()->myUserId) return uid;
        }
        return "";
    }

    // The room and seat the server has for a client ("" and 0 when none).
    std::pair<std::string, int> placeOf(const std::string& uid) {
        const rapidjson::Document clients = parse(server.get("/control/clients").body);
        for (const auto& client : clients["clients"].GetArray()) {
            if (!client["uid"].IsString() || uid != client["uid"].GetString()) continue;
            const std::string room = client["room"].IsString() ? client["room"].GetString() : "";
            return {room, client["seat"].IsInt() ? client["seat"].GetInt() : 0};
        }
        return {"", 0};
    }

    void inviteFromA(const std::string& friendId) {
        const std::string message = std::string(R"({"msg":"Desktop Player","room_id":")") +
                                    SEngineIO::getInstance()->currentRoom.roomId + "\"}";
        SEngineIO::getInstance()->sendNotificationToFriend(friendId, message);
    }

    // The runner's settings: the reachability check asks the local server.
    std::string probeConfig() const {
        return R"({"reachabilityAddress":"http://)" + server.hostAndPort() + R"(/self"})";
    }

    e2e::GameOptions optionsForB(const e2e::TempDir& data, const std::string& shots,
                                 std::vector<std::string> script) const {
        e2e::GameOptions o = e2e::gameOptions(server, data, shots, std::move(script), 90);
        o.configJson = std::string(kConfigB).substr(0, std::string(kConfigB).size() - 1) + "," +
                       probeConfig().substr(1);
        return o;
    }

    e2e::DevServer server;
    e2e::TempDir dataA;
    harness::Harness harness;
};

TEST_F(FriendsFlow, AFriendDeclinesOneInvitationAndAcceptsTheNextToSitAtThePrivateTable) {
    signInA();
    ASSERT_TRUE(harness.tap("private"));
    harness.advance(1.0);
    ASSERT_TRUE(harness.tap("create_btn"));
    ASSERT_TRUE(pumpUntil([] {
        return GamePlay::gamePlayObject && !SEngineIO::getInstance()->currentRoom.roomId.empty();
    })) << server.output();
    const std::string room = SEngineIO::getInstance()->currentRoom.roomId;

    // B declines the first invitation.
    e2e::TempDir dataB1;
    {
        e2e::GameProcess b(
            optionsForB(dataB1, "friends-decline",
                        then(signUpWithFacebook(),
                             {"await INVITEFRIEND_REQUEST 60", "tap INVITEFRIEND_REQUEST",
                              "await deny", "wait 1", "shot invitation-list", "tap deny"})));
        ASSERT_TRUE(pumpUntilLog(b, "friends known; polling", 40)) << "B's friends step";
        const std::string bId = otherClient();
        ASSERT_FALSE(bId.empty());
        inviteFromA(bId);
        // One polling period and the time of the sign-up.
        ASSERT_TRUE(pumpUntilLog(b, "lobby: 1 invitations waiting", 15)) << logOf(dataB1);
        ASSERT_TRUE(pumpUntilLog(b, "lobby: invitation deleted; 0 left", 20)) << logOf(dataB1);
    }

    // B, on a fresh device, accepts the next one and sits down at A's table (today's bonus
    // was paid with the first login).
    e2e::TempDir dataB2;
    e2e::GameProcess b(
        optionsForB(dataB2, "friends-accept",
                    then({"await playAsFb", "tap playAsFb", "await scene 2"},
                         {"await INVITEFRIEND_REQUEST 60", "tap INVITEFRIEND_REQUEST",
                          "await checkbox1", "wait 1", "shot invitation-list", "tap checkbox1",
                          "await scene 3", "wait 2", "shot at-the-table"})));
    ASSERT_TRUE(pumpUntilLog(b, "friends known; polling", 40));
    const std::string bId = otherClient();
    inviteFromA(bId);
    ASSERT_TRUE(pumpUntilLog(b, "createScene 3", 30)) << logOf(dataB2);
    ASSERT_TRUE(pumpUntil([&] {
        for (const auto& seat : SEngineIO::getInstance()->seatUsers)
            if (seat.isOccupied && seat.userId == bId) return true;
        return false;
    })) << "A does not see B seated";
    const auto [bRoom, bSeat] = placeOf(bId);
    EXPECT_EQ(bRoom, room);
    EXPECT_GT(bSeat, 0) << "B sits, not watches";
    harness.capture("friends-e2e/a-sees-b-seated.png");
}

TEST_F(FriendsFlow, AGuestSwitchesToFacebookFromTheLobbyAndComesBackAsThatPlayer) {
    e2e::TempDir data;
    e2e::GameOptions o = e2e::gameOptions(
        server, data, "guest-to-facebook",
        then(e2e::guestSignUp("Guesty"),
             {"await collect-bonus", "tap collect-bonus", "wait 4.5", "tap FB--button"}),
        40);
    o.configJson = probeConfig();
    e2e::GameProcess game(o);
    ASSERT_TRUE(game.waitForLog("createScene 2", 40, 2)) << game.finish().log;
    // The Facebook player's own name and a new Facebook account's chips.
    ASSERT_TRUE(game.waitForLog("lobby: showing Desktop Pl... with 1.0", 20)) << game.finish().log;
    const e2e::GameRun run = game.stop();
    EXPECT_EQ(run.scenes, (std::vector<int>{0, 1, 4, 2, 2})) << run.log;
    EXPECT_EQ(e2e::storedSetting(data.path(), "connectAs"), "Fb");
    EXPECT_FALSE(e2e::storedSetting(data.path(), "userID").empty());
}

// The runner's default Facebook player has 101000 chips with the first daily bonus: it can
// pay 1000, 5000, 10000 and 50000 (each with its twenty-fifth), so the overlay opens on
// 50000; a tap at 40 % of the slider chooses 5000.
TEST_F(FriendsFlow, ATournamentIsJoinedWithTheBuyInChosenOnTheSlider) {
    e2e::TempDir data;
    // The panel grows for 0.9 s; the slider is tapped where it ends up.
    e2e::GameOptions o = e2e::gameOptions(
        server, data, "tournament",
        then(signUpWithFacebook(),
             {"tap tournament", "await join_tournament_button", "wait 1.2", "shot tournament-open",
              "tap 590 220", "shot tournament-chosen", "tap join_tournament_button",
              "await scene 3", "wait 2", "shot tournament-table"}),
        40);
    o.configJson = probeConfig();
    e2e::GameProcess game(o);
    ASSERT_TRUE(game.waitForLog("createScene 3", 40)) << game.finish().log;
    std::string seated;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (seated.empty() && std::chrono::steady_clock::now() < end) {
        const rapidjson::Document rooms = parse(server.get("/control/rooms").body);
        if (rooms.IsObject() && rooms.HasMember("rooms") && rooms["rooms"].IsArray()) {
            for (const auto& room : rooms["rooms"].GetArray()) {
                if (!room["mode"].IsString() || std::string(room["mode"].GetString()) != "T")
                    continue;
                for (const auto& seat : room["seats"].GetArray())
                    if (seat.IsObject() &&
                        std::string(seat["name"].GetString()) == "Desktop Player")
                        seated = std::to_string(room["boot"].GetInt()) + "/" +
                                 std::to_string(seat["chips"].GetInt());
            }
        }
        if (seated.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // A buy-in of 5000: a boot of 100 and a stack of 5000.
    EXPECT_EQ(seated, "100/5000") << server.get("/control/rooms").body;
    const e2e::GameRun run = game.stop();
    EXPECT_EQ(e2e::storedSetting(data.path(), "TBUYIN"), "5000") << run.log;
}

}  // namespace
