/*
 * Sets up a bare scene on which single seat panels can be built and watched without the whole
 * table screen. SetUp installs a recording audio backend, turns sound on, loads the two sheets and
 * runs a scene with one layer; seat() then hangs panels on that layer. Tests advance the harness
 * clock and look at the panels through the query helpers. The room's turn time and the settings
 * live in singletons, so TearDown resets or closes them between tests.
 */
#include "tests/screens/table/SeatFixture.h"

#include <filesystem>
#include <memory>

#include "app/GameController.h"
#include "app/SettingsKeys.h"
#include "engine/base/Scene.h"
#include "engine/base/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/UserDefault.h"
#include "net/SEngineIO.h"
#include "tests/harness/GameScreenTest.h"

void SeatTest::SetUp() {
    // Comes first, so that the settings written below go to this test's own store.
    harness::useFreshStore("seat");
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The pointer is taken before the move gives the backend to the audio singleton, which owns it
    // from then on.
    audio = backend.get();
    engine::Audio::getInstance().setBackend(std::move(backend));
    GameController::getInstance()->setSFXEnabled(true);
    SEngineIO::getInstance()->currentRoom.turnTimer = 10000;

    auto* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("card.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("spriteSheet.plist"));
    auto* scene = engine::Scene::create();
    table = engine::Layer::create();
    scene->addChild(table);
    harness.run(scene);
}

void SeatTest::TearDown() {
    SEngineIO::destroyInstance();
    engine::UserDefault::getInstance().close();
}

Player* SeatTest::seat(int seatIndex, int localSeatIndex, const std::string& name, int chips,
                       const std::string& userType) {
    Player* player = Player::create(seatIndex, localSeatIndex, name, chips, 0, userType);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is noted
    // here and the null check below protects addChild.
    EXPECT_NE(player, nullptr);
    if (player) table->addChild(player, 2);
    return player;
}

std::vector<Player*> SeatTest::fullTable(int localSeatIndex) {
    const char* names[] = {"Rakesh", "Priyanka", "Vikram", "Meera", "Sanjay"};
    std::vector<Player*> seats;
    for (int i = 0; i < 5; ++i)
        seats.push_back(seat(i, localSeatIndex, names[i], 1000 * (i + 1)));
    return seats;
}

engine::Rect SeatTest::worldBox(const engine::Node* node) {
    return node->getNodeToWorldTransform().apply(
        engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
}

std::vector<engine::Node*> SeatTest::flying(const Player* player) {
    std::vector<engine::Node*> nodes;
    for (engine::Node* child : player->getChildren()) {
        // Works by exclusion: another lasting child added directly to the panel would be counted
        // as in flight.
        if (child != player->background && child != player->chatBubble) nodes.push_back(child);
    }
    return nodes;
}

std::vector<std::string> SeatTest::soundsPlayed() const {
    std::vector<std::string> names;
    for (const auto& call : audio->calls()) {
        if (call.kind != engine::RecordingAudioBackend::Call::Kind::Play) continue;
        names.push_back(std::filesystem::path(call.path).filename().string());
    }
    return names;
}

void SeatTest::setStrengthMeter(bool on) {
    GameController::getInstance()->setBoolForKey(SettingsKey::kStrengthMeter, on);
}
