#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/Types.h"

namespace engine {
class Image;
class Node;
class Scene;
}  // namespace engine

namespace harness {

// Drives the engine headless for screen tests: a software surface of the chosen frame size,
// time only in fixed 1/60 s steps, input injected as taps, keys, text and wheel turns.
//
//     harness::Harness h;                       // 1280 x 720, design 1280 x 720, fixed height
//     h.run(MyScene::create());
//     h.advance(0.5);
//     EXPECT_TRUE(h.tap("menu/playButton"));
//     h.capture("my-screen.png");               // under <build>/test-output/screenshots/
//
// Each harness starts from a clean director (scenes, caches, schedules and listeners dropped)
// and gives the process a private writable directory under <build>/test-output/.
// Log lines written while it lives are kept for `logLines()`.
class Harness {
  public:
    struct Options {
        engine::Size frame{1280, 720};
        engine::Size design{1280, 720};
        engine::ResolutionPolicy policy = engine::ResolutionPolicy::FIXED_HEIGHT;
    };

    Harness();
    explicit Harness(const Options& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    static constexpr float kStep = 1.0f / 60;

    // Runs (or replaces) the scene and steps one frame so that it has entered.
    void run(engine::Scene* scene);
    // Whole frames of 1/60 s covering `seconds` (rounded to the nearest frame, at least one
    // when positive).
    void advance(double seconds);
    void step() { engine::Director::getInstance()->step(kStep); }
    // Steps frames until `done` holds, waiting in between for what worker threads post; false
    // once `timeoutSeconds` of real time have passed without it.
    bool stepUntil(const std::function<bool()>& done, double timeoutSeconds = 10);
    engine::Scene* scene() const;

    // A node by name path from the running scene: "a/b/c" finds "a" anywhere below the
    // scene (depth first, drawing order), then "b" anywhere below it, and so on.
    engine::Node* find(const std::string& path) const;
    // Every node of that name below the scene, in drawing order.
    std::vector<engine::Node*> findAll(const std::string& name) const;
    // A node is shown when it and all its ancestors are visible and it is in the scene.
    static bool isShown(const engine::Node* node);

    // Press and release at the node's world centre (or a design point); true when a touch
    // listener claimed the press. A missing node is a false, with a log line.
    bool tap(const engine::Node* node);
    bool tap(const std::string& path);
    bool tapAt(const engine::Vec2& designPoint);
    // Press, move in `steps` pieces to `to` (a frame between each), release.
    bool drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 8);
    void pressKey(engine::EventKeyboard::KeyCode code);
    void pressBack() { pressKey(engine::EventKeyboard::KeyCode::KEY_BACK); }
    // UTF-8 text to whatever listens for text input.
    void typeText(const std::string& utf8);
    void pressBackspace();
    void pressReturn();
    // Wheel steps at a design point (positive y: content moves up).
    void scroll(const engine::Vec2& at, float stepsY, float stepsX = 0);
    void scroll(const engine::Node* over, float stepsY);

    // The frame as it is now, rows from the top.
    bool captureImage(engine::Image& out) const;
    // A PNG of the frame; a relative path goes under <build>/test-output/screenshots/.
    // Returns the full path written, or "" on failure.
    std::string capture(const std::string& path) const;
    // The colour at a design point of the frame as drawn now.
    engine::Color4B pixelAt(const engine::Vec2& designPoint) const;

    const std::vector<std::string>& logLines() const;
    bool logContains(const std::string& piece) const;
    void clearLog();

    static std::string outputDir();

  private:
    void start(const Options& options);
};

}  // namespace harness
