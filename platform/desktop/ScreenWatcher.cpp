/*
 * Compares the running scene with the last one seen after each frame, saves a picture on a change
 * and schedules a second one by the caller's clock.
 */
#include "platform/desktop/ScreenWatcher.h"

#include <cstdio>

#include "app/GameController.h"
#include "engine/base/Director.h"
#include "engine/services/Log.h"

void ScreenWatcher::afterFrame(double now) {
    const engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && running != shown) {
        shown = running;
        ++count;
        screenNumber = GameController::getInstance()->currentScene;
        char name[64];
        std::snprintf(name, sizeof name, "%03d-screen%d", count, screenNumber);
        save(name);
        // Another change within the second moves this deadline, so the earlier screen gets no
        // "-1s" picture.
        laterShotAt = now + 1.0;
        return;
    }
    // A negative time means nothing is pending. The stored count and screen number make both file
    // names match.
    if (laterShotAt >= 0 && now >= laterShotAt) {
        laterShotAt = -1;
        char name[64];
        std::snprintf(name, sizeof name, "%03d-screen%d-1s", count, screenNumber);
        save(name);
    }
}

void ScreenWatcher::save(const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    if (!engine::Director::getInstance()->saveFrame(path))
        engine::log("screenshot: cannot write %s", path.c_str());
}
