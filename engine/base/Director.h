#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Image;
class Node;
class Scene;
class Scheduler;

enum class ResolutionPolicy {
    EXACT_FIT,     // design fills the frame, stretched
    NO_BORDER,     // design covers the frame, the overflow is cut
    SHOW_ALL,      // design fits inside the frame, bars on two sides
    FIXED_HEIGHT,  // design height fills the frame; the visible width follows the frame
    FIXED_WIDTH,   // design width fills the frame; the visible height follows the frame
};

// Runs one scene at a time. Time enters only through `step(dt)`: the runner feeds real time,
// tests feed fixed steps. See RenderBackend.h for the runner's frame loop.
class Director {
  public:
    static Director* getInstance();

    // --- Surface and resolution ---
    // The director takes the backend; its frame size becomes the frame size.
    void setRenderBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend* getRenderBackend() const { return _backend.get(); }
    // In pixels. Set by the backend; without one, settable (tests, layout).
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The part of design space on screen.
    Size getVisibleSize() const { return _visibleSize; }
    Vec2 getVisibleOrigin() const { return _visibleOrigin; }
    // The design size as adjusted by the policy (equals the visible size for the fixed ones).
    Size getWinSize() const { return _winSize; }
    const Viewport& getViewport() const { return _viewport; }
    void setContentScaleFactor(float scale) { _contentScale = scale; }
    float getContentScaleFactor() const { return _contentScale; }
    // Frame pixels (origin top left) to design points (origin lower left), and back.
    Vec2 convertToGL(const Vec2& framePoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;
    void setClearColor(const Color4B& color) { _clearColor = color; }

    // --- Scenes ---
    void runWithScene(Scene* scene);
    // The old scene leaves and is released at the start of the next frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return _runningScene; }

    // --- Frame loop ---
    // One frame: drain the main-thread queue, run schedules and actions (not while paused),
    // switch to a pending scene, draw and present, drain the autorelease pool.
    void step(float dt);
    // Off: step() still builds the draw list but hands it to no backend, and a frame is drawn
    // only when read (captureFrame). For screen tests, which look at few of their frames.
    void setDrawsEachStep(bool draws) { _drawsEachStep = draws; }
    // Input of the window (see RenderBackend::pumpEvents); true when there is no backend.
    bool pumpEvents();
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    // Asks the runner to stop; the scene is torn down on the next step.
    void end();
    bool isEnding() const { return _ending; }
    unsigned getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }
    // Seconds fed through step() since the start.
    double getTotalTime() const { return _totalTime; }

    // Draws the running scene now and reads it back (rows from the top); false without a
    // backend or a scene.
    bool captureFrame(Image& out);
    // The same, as PNG; a relative path is taken inside the writable directory.
    bool saveFrame(const std::string& path, bool withAlpha = false);
    // Builds the draw list of the running scene (what step() hands to the backend).
    const Renderer& buildDrawList();

    // Tears everything down: scenes, schedules, actions, listeners, caches, the pool and the
    // backend. Tests call it between cases; the runner at exit.
    void reset();

    Scheduler* getScheduler() const { return _scheduler.get(); }
    ActionManager* getActionManager() const { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher.get(); }

  private:
    Director();
    void updateViewport();
    void setNextScene();
    void purgeScenes();

    std::unique_ptr<RenderBackend> _backend;
    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    Renderer _renderer;

    Size _frameSize{1280, 720};
    Size _designSize{1280, 720};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    Size _visibleSize{1280, 720};
    Size _winSize{1280, 720};
    Vec2 _visibleOrigin;
    Viewport _viewport;
    float _contentScale = 1;
    Color4B _clearColor = Color4B::BLACK;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*> _sceneStack;      // retained
    std::vector<Scene*> _pendingRelease;  // left the stack, released after the switch

    double _animationInterval = 1.0 / 60;
    bool _drawsEachStep = true;
    bool _paused = false;
    bool _ending = false;
    unsigned _totalFrames = 0;
    float _deltaTime = 0;
    double _totalTime = 0;
};

}  // namespace engine
