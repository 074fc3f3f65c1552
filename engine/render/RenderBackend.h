#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"

namespace engine {

class Image;
class Renderer;
class Texture2D;

// Where design space lands on the frame: pixel = offset + design * scale, with y flipped so
// that design y grows upwards while frame rows grow downwards.
struct Viewport {
    float scaleX = 1, scaleY = 1;
    float offsetX = 0, offsetY = 0;  // in pixels from the lower left of the frame
    float frameHeight = 0;
};

// Turns a frame's draw list into pixels. Two implementations on SDL2's renderer: a window and
// a headless software surface. The desktop runner does, per frame:
//
//     auto backend = engine::createWindowBackend("Title", 1280, 720, /*resizable=*/true);
//     // or engine::createHeadlessBackend(1280, 720) when there is no display
//     auto* director = engine::Director::getInstance();
//     director->setRenderBackend(std::move(backend));   // frame size comes from the backend
//     director->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::FIXED_HEIGHT);
//     director->runWithScene(scene);
//     while (director->pumpEvents() && !director->isEnding())   // input → event dispatcher
//         director->step(secondsSinceLastFrame);                // time, drawing, present
//     director->saveFrame("shot.png");                          // capture to PNG any time
//
// Only one backend exists at a time; it owns the uploaded copies of textures.
class RenderBackend {
  public:
    virtual ~RenderBackend();

    // In pixels; changes when a window is resized.
    virtual Size getFrameSize() const = 0;
    // Clears to `clearColor` and rasterises the list; the frame stays readable until present.
    virtual void render(const Renderer& drawList, const Viewport& viewport,
                        const Color4B& clearColor) = 0;
    virtual void present() = 0;
    // The pixels of the frame rendered last, rows from the top.
    virtual bool readFrame(Image& out) = 0;
    // Rasterises `drawList` into an off-screen picture of `width` by `height`; design point
    // (0, 0) lands on the lower left of the picture, one point a pixel.
    virtual bool renderToImage(const Renderer& drawList, int width, int height,
                               const Color4B& clearColor, Image& out) = 0;
    // Window backends translate pending input into the director's event dispatcher and
    // report resizes; false once the user asked to quit. Headless backends return true.
    virtual bool pumpEvents() { return true; }
    virtual bool isHeadless() const = 0;

    // Drops the uploaded copy of a texture being destroyed.
    virtual void forgetTexture(const Texture2D* texture) = 0;
    // Uploads a texture ahead of its first drawing (which would otherwise do it), so a
    // loader can spend the cost in a frame of its choosing.
    virtual void prepareTexture(const Texture2D* texture) = 0;
    // Makes the storage of one texture of this size now, for a picture uploaded later: the
    // first upload of that size takes it. A big texture's storage is fresh memory that costs
    // milliseconds to touch, which a loader can so spend before its first frame.
    virtual void reserveTexture(int width, int height) = 0;
    // Reserved storage not taken yet.
    virtual size_t reservedTextures() const = 0;

    // The backend alive now, or nullptr.
    static RenderBackend* current();

  protected:
    RenderBackend();
};

// nullptr (one log line with SDL's reason) when the window cannot be made.
std::unique_ptr<RenderBackend> createWindowBackend(const std::string& title, int width, int height,
                                                   bool resizable);
// Needs no display.
std::unique_ptr<RenderBackend> createHeadlessBackend(int width, int height);

}  // namespace engine
