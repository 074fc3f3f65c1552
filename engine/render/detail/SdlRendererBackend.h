#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// What the window and the headless surface share: an SDL_Renderer that rasterises draw lists
// with SDL_RenderGeometry, textures uploaded on demand, off-screen targets and read-back.
class SdlRendererBackend : public RenderBackend {
  public:
    ~SdlRendererBackend() override;

    void render(const Renderer& drawList, const Viewport& viewport,
                const Color4B& clearColor) override;
    bool readFrame(Image& out) override;
    bool renderToImage(const Renderer& drawList, int width, int height, const Color4B& clearColor,
                       Image& out) override;
    void forgetTexture(const Texture2D* texture) override;

  protected:
    SdlRendererBackend() = default;
    // Takes the renderer (destroyed with the backend).
    void setRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return _renderer; }
    void destroyTextures();

  private:
    struct Uploaded {
        SDL_Texture* texture;
        uint64_t version;
        int width, height;
    };
    SDL_Texture* textureFor(const Texture2D* texture);
    void draw(const Renderer& drawList, const Viewport& viewport, int targetHeight);
    bool readPixels(int width, int height, Image& out);

    SDL_Renderer* _renderer = nullptr;
    std::unordered_map<const Texture2D*, Uploaded> _textures;
    std::vector<SDL_Vertex> _vertices;  // reused every frame
    std::vector<int> _indices;
};

}  // namespace engine
