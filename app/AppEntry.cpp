/*
 * Brings the game up in one pass and hands the host's pause and resume to the director. start()
 * ties the controller to the plug-ins, starts the network, prepares the view and ends with the
 * splash scene. The network start copies the build settings, so they must be loaded before it.
 */
#include "app/AppEntry.h"

#include "app/FacebookPlugin.h"
#include "app/GameController.h"
#include "app/PushPlugin.h"
#include "engine/render/RenderBackend.h"

namespace AppEntry {

engine::ResolutionPolicy designPolicyForFrame(float width, float height) {
    // 1920 × 1080 gives 1.778, just above the limit, so 16:9 already takes fixed height; 1024 ×
    // 768 gives 1.33 and takes fixed width.
    if (height > 0 && width / height > 1.77f) return engine::ResolutionPolicy::FIXED_HEIGHT;
    return engine::ResolutionPolicy::FIXED_WIDTH;
}

bool start() {
    GameController* controller = GameController::getInstance();
    // The listener goes in before init, so an answer during init finds it.
    FacebookPlugin::setListener(controller);
    FacebookPlugin::init();
    PushPlugin::setListener(controller);
    PushPlugin::init();
    controller->startNetwork();

    engine::Director* director = engine::Director::getInstance();
    if (!director->getRenderBackend()) {
        auto window = engine::createWindowBackend("Zarnovi", kDesignWidth, kDesignHeight, true);
        if (window) director->setRenderBackend(std::move(window));
    }
    engine::Size frame = director->getFrameSize();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                      designPolicyForFrame(frame.width, frame.height));
    const float resourceHeight = 720;
    director->setContentScaleFactor(resourceHeight / kDesignHeight);
    director->setAnimationInterval(1.0 / 60);
    controller->createScene(GameController::kSplash, 0);
    return true;
}

// Only the frame loop stops; sounds and the connection are left to the host and the network.
void enterBackground() {
    engine::Director::getInstance()->pause();
}

void enterForeground() {
    engine::Director::getInstance()->resume();
}

SurfaceAttributes surfaceAttributes() {
    return SurfaceAttributes{};
}

}  // namespace AppEntry
