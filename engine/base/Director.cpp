// Director: resolution policies, scenes, the frame step, capture and reset.
#include "engine/base/Director.h"

#include <algorithm>

#include "engine/base/ActionManager.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Macros.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during exit still reach it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : _scheduler(new Scheduler()),
      _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher()) {
    // The default sizes give a valid viewport, so the conversions work before a backend or frame
    // size is set.
    updateViewport();
}

// --- Surface and resolution ---

void Director::setRenderBackend(std::unique_ptr<RenderBackend> backend) {
    _backend.reset();  // one backend at a time
    _backend = std::move(backend);
    if (_backend) {
        Size frame = _backend->getFrameSize();
        setFrameSize(frame.width, frame.height);
    }
}

void Director::setFrameSize(float width, float height) {
    ENGINE_ASSERT(width > 0 && height > 0, "the frame needs a positive width and height");
    _frameSize = Size(width, height);
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    ENGINE_ASSERT(width > 0 && height > 0, "the design resolution needs a positive size");
    _designSize = Size(width, height);
    _policy = policy;
    updateViewport();
}

// Derives the scales, offsets, window size and visible area from _frameSize, _designSize and
// _policy. It has to run again after a change to any of the three.
void Director::updateViewport() {
    float sx = _frameSize.width / _designSize.width;
    float sy = _frameSize.height / _designSize.height;
    Size design = _designSize;
    switch (_policy) {
        case ResolutionPolicy::EXACT_FIT:
            break;
        // The larger scale wins. A 1280x720 design in a 1920x1200 frame scales by 1.667 and is
        // 2133 pixels wide, so offsetX is about -107 and 1152 design points of the width stay
        // visible, starting at x = 64.
        case ResolutionPolicy::NO_BORDER:
            sx = sy = std::max(sx, sy);
            break;
        // The smaller scale wins. The same design and frame give 1.5, so the picture is 1080
        // pixels high and offsetY leaves a bar of 60 above and below.
        case ResolutionPolicy::SHOW_ALL:
            sx = sy = std::min(sx, sy);
            break;
        // The design width is recomputed to fill the frame: here 1920 / 1.667 = 1152, so both
        // offsets come out as zero.
        case ResolutionPolicy::FIXED_HEIGHT:
            sx = sy;
            design.width = _frameSize.width / sx;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            sy = sx;
            design.height = _frameSize.height / sy;
            break;
    }
    _winSize = design;
    _viewport.scaleX = sx;
    _viewport.scaleY = sy;
    _viewport.offsetX = (_frameSize.width - design.width * sx) / 2;
    _viewport.offsetY = (_frameSize.height - design.height * sy) / 2;
    _viewport.frameHeight = _frameSize.height;
    // What of the design lands inside the frame.
    _visibleSize = Size(std::min(design.width, _frameSize.width / sx),
                        std::min(design.height, _frameSize.height / sy));
    _visibleOrigin =
        Vec2((design.width - _visibleSize.width) / 2, (design.height - _visibleSize.height) / 2);
}

// The y axis is flipped before the offset is taken off. In the 1.5 scale example with bars of 60,
// frame point (960, 60) becomes (640, (1200 - 60 - 60) / 1.5) = (640, 720), the top edge of the
// design.
Vec2 Director::convertToGL(const Vec2& p) const {
    return Vec2((p.x - _viewport.offsetX) / _viewport.scaleX,
                (_frameSize.height - p.y - _viewport.offsetY) / _viewport.scaleY);
}

Vec2 Director::convertToUI(const Vec2& p) const {
    return Vec2(_viewport.offsetX + p.x * _viewport.scaleX,
                _frameSize.height - (_viewport.offsetY + p.y * _viewport.scaleY));
}

// --- Scenes ---

void Director::runWithScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "runWithScene needs a scene");
    ENGINE_ASSERT(_runningScene == nullptr && _sceneStack.empty(),
                  "a scene is running already; use replaceScene");
    pushScene(scene);
    // Switches at once instead of waiting for step(), so the scene has been entered when this
    // returns.
    setNextScene();
}

// Swaps only the top of the stack; scenes below it stay. The stack's reference to the old scene
// moves to _pendingRelease, so its count does not change here.
void Director::replaceScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "replaceScene needs a scene");
    if (_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    // The old scene stays alive until the switch at the start of the next frame.
    _pendingRelease.push_back(_sceneStack.back());
    _sceneStack.back() = scene;
    _nextScene = scene;
}

void Director::pushScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "pushScene needs a scene");
    scene->retain();
    _sceneStack.push_back(scene);
    _nextScene = scene;
}

void Director::popScene() {
    // The last scene is not popped. end() only sets a flag, and the next step() tears the scene
    // down.
    if (_sceneStack.size() <= 1) {
        end();
        return;
    }
    _pendingRelease.push_back(_sceneStack.back());
    _sceneStack.pop_back();
    _nextScene = _sceneStack.back();
}

void Director::setNextScene() {
    if (!_nextScene) return;
    Scene* next = _nextScene;
    _nextScene = nullptr;
    if (_runningScene && _runningScene != next) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        bool stillStacked =
            std::find(_sceneStack.begin(), _sceneStack.end(), _runningScene) != _sceneStack.end();
        // A scene covered by pushScene() is still on the stack: it exits but skips cleanup, so
        // popScene() can bring it back.
        if (!stillStacked) _runningScene->cleanup();
    }
    _runningScene = next;
    // A push and a pop before the switch make the running scene the next one again; it must not be
    // entered twice.
    if (!_runningScene->isRunning()) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
    // Released last, because the exit calls above still use the old scene.
    for (Scene* old : _pendingRelease)
        old->release();
    _pendingRelease.clear();
}

// The running scene leaves before any reference is dropped, since _runningScene holds none of its
// own. A scene that was waiting to be entered is released without exit calls.
void Director::purgeScenes() {
    if (_runningScene) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    _runningScene = nullptr;
    _nextScene = nullptr;
    for (Scene* scene : _sceneStack)
        scene->release();
    _sceneStack.clear();
    for (Scene* old : _pendingRelease)
        old->release();
    _pendingRelease.clear();
}

// --- Frame loop ---

void Director::step(float dt) {
    // NaN is the one value that differs from itself.
    ENGINE_ASSERT(dt == dt, "step() needs a number of seconds, not NaN");
    if (dt < 0) dt = 0;
    _deltaTime = dt;
    _totalTime += dt;
    // Teardown waits for this point because end() may be called from the scene's own code. The
    // step ends here, without drawing or counting a frame.
    if (_ending) {
        reset();
        return;
    }
    MainThreadQueue::instance().drain();
    // Enters a scene asked for since the last switch, including by the queue just drained, before
    // anything is updated.
    setNextScene();
    if (!_paused) {
        _scheduler->update(dt);
        // The scale is read after the scheduler has run, so a change made by a schedule reaches
        // the actions in the same frame. At a scale of 0.5, a dt of 0.1 steps them by 0.05.
        _actionManager->update(dt * _scheduler->getTimeScale());
    }
    // Picks up a scene change made by a schedule or an action, so this frame already draws the new
    // scene.
    setNextScene();
    if (_backend && _runningScene) {
        buildDrawList();
        if (_drawsEachStep) {
            _backend->render(_renderer, _viewport, _clearColor);
            _backend->present();
        }
    }
    ++_totalFrames;
    // Cleared last, so autoreleased objects live through the update and the drawing of their
    // frame.
    AutoreleasePool::getInstance().clear();
}

bool Director::pumpEvents() {
    return _backend ? _backend->pumpEvents() : true;
}

void Director::end() {
    _ending = true;
}

const Renderer& Director::buildDrawList() {
    // The list is rebuilt from empty on each call, so the returned reference shows new contents
    // after the next build.
    _renderer.reset();
    if (_runningScene) _runningScene->visit(_renderer, AffineTransform::IDENTITY);
    return _renderer;
}

bool Director::captureFrame(Image& out) {
    // A pending scene is entered first, so the capture shows it without a step(). The frame is
    // rendered but not presented.
    setNextScene();
    if (!_backend || !_runningScene) return false;
    buildDrawList();
    _backend->render(_renderer, _viewport, _clearColor);
    return _backend->readFrame(out);
}

bool Director::saveFrame(const std::string& path, bool withAlpha) {
    Image image;
    if (!captureFrame(image)) {
        log("director: no frame to save to \"%s\"", path.c_str());
        return false;
    }
    return image.saveToFile(path, withAlpha);
}

void Director::reset() {
    // Scenes go first, while the managers and caches their exit code may call are still filled.
    purgeScenes();
    AutoreleasePool::getInstance().clear();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    MainThreadQueue::instance().clear();
    // A second clear, for whatever the teardown above has autoreleased.
    AutoreleasePool::getInstance().clear();
    _renderer.reset();
    // Dropped after scenes, caches and pool, so a backend still exists while they release their
    // contents.
    _backend.reset();
    // These values repeat the initialisers in the header; a default changed there must be changed
    // here too.
    _drawsEachStep = true;
    _paused = false;
    _ending = false;
    _totalFrames = 0;
    _totalTime = 0;
    _frameSize = Size(1280, 720);
    _designSize = Size(1280, 720);
    _policy = ResolutionPolicy::SHOW_ALL;
    _contentScale = 1;
    _animationInterval = 1.0 / 60;
    _scheduler->setTimeScale(1);
    updateViewport();
}

}  // namespace engine
