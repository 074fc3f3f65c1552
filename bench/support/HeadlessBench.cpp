/*
 * Brings the engine's singletons into a known state before a benchmark and releases them
 * afterwards. The data folder and settings store are set separately from the director, and sprite
 * sheets are loaded only on request. Since all of this is process-wide state, finish ends a run by
 * resetting the director and closing the store.
 */
#include "bench/support/HeadlessBench.h"

#include <filesystem>

#include "engine/base/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace bench {

std::string freshDataFolder(const std::string& name) {
    const std::string folder = (std::filesystem::temp_directory_path() / name).string() + "/";
    // Deletes whatever an earlier run left under this name, so the name must belong to the
    // benchmark alone.
    std::filesystem::remove_all(folder);
    engine::FileUtils::getInstance().createDirectories(folder);
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::UserDefault::getInstance().setStorePath(folder + "UserDefault.sqlite");
    return folder;
}

engine::Director* headlessDirector() {
    auto* director = engine::Director::getInstance();
    director->reset();
    director->setRenderBackend(engine::createHeadlessBackend(1280, 720));
    director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
    return director;
}

void loadSpriteSheets() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("card.plist");
    frames->addSpriteFramesWithFile("spriteSheet.plist");
}

void finish() {
    engine::Director::getInstance()->reset();
    engine::UserDefault::getInstance().close();
}

}  // namespace bench
