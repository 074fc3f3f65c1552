/*
 * Opens a desktop window with an SDL renderer, shows finished frames in it and feeds its events to
 * the engine. The constructor stops at the first step that fails and so leaves no renderer, which
 * createWindowBackend turns into nullptr. pumpEvents drains the event queue, keeps the director's
 * frame size in step with the window and passes each event to sdlinput::translate with the scale
 * from window units to pixels.
 */
#include <SDL.h>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/render/detail/SdlInput.h"
#include "engine/render/detail/SdlRendererBackend.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// A desktop window. Its frame size is the renderer's output in pixels (larger than the
// window's size on high-density screens).
class SdlWindowBackend : public SdlRendererBackend {
  public:
    SdlWindowBackend(const std::string& title, int width, int height, bool resizable) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log("render: no video: %s", SDL_GetError());
            return;
        }
        Uint32 flags =
            SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!_window) {
            log("render: cannot open a window: %s", SDL_GetError());
            return;
        }
        // An accelerated renderer tied to the display's refresh comes first; the software one is
        // the fallback and is made without asking for vsync.
        SDL_Renderer* r =
            SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!r) r = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        if (!r) {
            log("render: no renderer for the window: %s", SDL_GetError());
            return;
        }
        setRenderer(r);
        // Typed characters reach translate as SDL_TEXTINPUT events, which SDL sends only while
        // text input is on.
        SDL_StartTextInput();
    }
    ~SdlWindowBackend() override {
        // Textures go before their renderer, and the renderer before the window it draws to.
        destroyTextures();
        if (renderer()) SDL_DestroyRenderer(renderer());
        setRenderer(nullptr);
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    Size getFrameSize() const override {
        int w = 1, h = 1;
        if (renderer()) SDL_GetRendererOutputSize(renderer(), &w, &h);
        return Size(float(w), float(h));
    }
    void present() override {
        if (renderer()) SDL_RenderPresent(renderer());
    }
    bool isHeadless() const override { return false; }
    bool ok() const { return renderer() != nullptr; }

    // Returns false once a quit event was seen, but still empties the queue, so events behind it
    // are handled too.
    bool pumpEvents() override {
        SDL_Event event;
        bool keepRunning = true;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) keepRunning = false;
            if (event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The director gets the output size in pixels; the sizes inside the event are in
                // window units.
                Size frame = getFrameSize();
                Director::getInstance()->setFrameSize(frame.width, frame.height);
            }
            // Mouse positions come in window units, the frame is in pixels. A window 800 wide with
            // 1600 pixels of output gives a scale of 2. Both sizes are read again for each event,
            // since a resize can sit anywhere in the queue.
            int ww = 1, wh = 1;
            SDL_GetWindowSize(_window, &ww, &wh);
            Size frame = getFrameSize();
            sdlinput::translate(event, frame.width / float(ww), frame.height / float(wh));
        }
        return keepRunning;
    }

  private:
    SDL_Window* _window = nullptr;
};

}  // namespace

std::unique_ptr<RenderBackend> createWindowBackend(const std::string& title, int width, int height,
                                                   bool resizable) {
    auto backend = std::make_unique<SdlWindowBackend>(title, width, height, resizable);
    if (!backend->ok()) return nullptr;
    return backend;
}

}  // namespace engine
