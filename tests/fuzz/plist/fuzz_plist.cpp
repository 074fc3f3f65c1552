// Sprite sheet text from anywhere: the reader must reject or skip, never crash, and every
// frame it accepts must be one a sprite can draw.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/SpriteSheet.h"
#include "engine/services/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression makes a static initialiser out of a call, so the log is silenced once
    // per process and not on each input.
    static bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::sheet::Sheet sheet;
    std::string error;
    if (engine::sheet::parse(text, sheet, error)) {
        for (const auto& frame : sheet.frames) {
            // Written as a negated "greater than" so that NaN traps too; a test for "<= 0" would
            // let it through.
            if (!(frame.rect.size.width > 0 && frame.rect.size.height > 0)) __builtin_trap();
            if (!(frame.sourceSize.width > 0 && frame.sourceSize.height > 0)) __builtin_trap();
        }
    }
    engine::Vec2 v;
    engine::Rect r;
    engine::sheet::parseVec2(text, v);
    engine::sheet::parseRect(text, r);

    // One texture serves all inputs. Its 64 bytes are 4 by 4 pixels of 4 bytes each, small enough
    // that many parsed frames reach past its edges.
    static engine::Texture2D* texture = [] {
        auto* t = new engine::Texture2D();
        uint8_t pixels[4 * 4 * 4] = {};
        t->initWithData(pixels, 4, 4);
        return t;
    }();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFileContent(text, texture);
    // The cache is a singleton: frames kept here would leak into the next input.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // No main loop runs here to empty the pool, so autoreleased objects would pile up over the
    // run.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
