/*
 * Draws frames into a memory surface through SDL's software renderer, so it can run without a
 * window. createHeadlessBackend is the way in: it refuses a size that is not positive, builds the
 * backend and hands it over only if the constructor got as far as a renderer. The base class
 * receives that renderer through setRenderer and reaches the surface through frameSurface.
 */
#include <SDL.h>

#include "engine/render/detail/SdlRendererBackend.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// An RGBA surface in memory with SDL's software renderer on it; needs no display.
class SdlHeadlessBackend : public SdlRendererBackend {
  public:
    SdlHeadlessBackend(int width, int height) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_surface) {
            log("render: cannot make a %dx%d headless surface: %s", width, height, SDL_GetError());
            return;
        }
        setRenderer(SDL_CreateSoftwareRenderer(_surface));
        if (!renderer()) log("render: no software renderer: %s", SDL_GetError());
    }
    ~SdlHeadlessBackend() override {
        // Each step needs the next one's object still alive: textures belong to the renderer, and
        // the renderer draws into the surface.
        destroyTextures();
        if (renderer()) SDL_DestroyRenderer(renderer());
        setRenderer(nullptr);
        if (_surface) SDL_FreeSurface(_surface);
    }

    Size getFrameSize() const override {
        return _surface ? Size(float(_surface->w), float(_surface->h)) : Size(1, 1);
    }
    // Nothing to show, as the drawn pixels stay in the surface.
    void present() override {}
    bool isHeadless() const override { return true; }
    bool ok() const { return renderer() != nullptr; }

  protected:
    SDL_Surface* frameSurface() const override { return _surface; }

  private:
    SDL_Surface* _surface = nullptr;
};

}  // namespace

std::unique_ptr<RenderBackend> createHeadlessBackend(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("render: a headless surface needs a positive size, not %dx%d", width, height);
        return nullptr;
    }
    auto backend = std::make_unique<SdlHeadlessBackend>(width, height);
    if (!backend->ok()) return nullptr;
    return backend;
}

}  // namespace engine
