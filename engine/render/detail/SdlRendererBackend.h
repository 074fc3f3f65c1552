#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/detail/SoftwareRaster.h"

namespace engine {

class TriangleSlicer;
struct UprightQuad;

// What the window and the headless surface share: an SDL_Renderer that rasterises draw lists
// (upright quads as rectangle copies, the rest with SDL_RenderGeometry), textures uploaded on
// demand, off-screen targets and read-back.
class SdlRendererBackend : public RenderBackend {
  public:
    ~SdlRendererBackend() override;

    void render(const Renderer& drawList, const Viewport& viewport,
                const Color4B& clearColor) override;
    bool readFrame(Image& out) override;
    bool renderToImage(const Renderer& drawList, int width, int height, const Color4B& clearColor,
                       Image& out) override;
    void forgetTexture(const Texture2D* texture) override;
    void prepareTexture(const Texture2D* texture) override { textureFor(texture); }
    void reserveTexture(int width, int height) override;
    size_t reservedTextures() const override { return _reserved.size(); }

  protected:
    SdlRendererBackend() = default;
    // Takes the renderer (destroyed with the backend).
    void setRenderer(SDL_Renderer* renderer);
    SDL_Renderer* renderer() const { return _renderer; }
    void destroyTextures();
    // The frame's pixels when the renderer draws into a surface in memory (RGBA32): draws
    // that SDL's software paths handle slowly are then painted into it directly.
    virtual SDL_Surface* frameSurface() const { return nullptr; }

  private:
    struct Uploaded {
        SDL_Texture* texture;
        uint64_t version;
        int width, height;
        bool opaque;  // no texel lets the target show through
    };
    // The texture uploaded (again when its pixels changed); nullptr when SDL refuses it.
    const Uploaded* textureFor(const Texture2D* texture);
    // Reserved storage of that size, else a new texture; nullptr (logged) when SDL refuses.
    SDL_Texture* newTexture(int width, int height);
    SDL_Texture* createTexture(int width, int height);
    void draw(const Renderer& drawList, const Viewport& viewport, int targetWidth,
              int targetHeight);
    // `textureWidth`/`Height` 0: untextured.
    void drawBatch(const Texture2D* source, SDL_Texture* texture, const TriangleSlicer& slicer,
                   const uint32_t* indices, uint32_t indexCount);
    // Whether the triangles of a quad (or one triangle) go to the direct painter.
    bool paintsDirectly(const SDL_Vertex* corners, int count) const;
    bool paintsDirectly(const UprightQuad& quad, bool textured) const;
    void paintDirectly(const Texture2D* source, SDL_Texture* texture, const SDL_Vertex& a,
                       const SDL_Vertex& b, const SDL_Vertex& c);
    void drawUpright(SDL_Texture* texture, const UprightQuad& quad);
    void flushTriangles(SDL_Texture* texture);
    // The top left `width` x `height` of the target. `premultiplied`: the picture's colour is
    // multiplied by its alpha; undone on the way.
    bool readPixels(int width, int height, bool premultiplied, Image& out);
    // renderToImage drawn in the top left corner of frameSurface(), which is given back as it
    // was: off-screen textures would miss the direct painter.
    bool renderInFrame(const Renderer& drawList, int width, int height, const Color4B& clearColor,
                       Image& out);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _direct = nullptr;  // frameSurface() while the frame is drawn
    raster::ClipBox _clip{};         // the batch's clip in target pixels
    bool _opaqueBatch = false;       // the batch's texture is opaque (copies need no blending)
    bool _snapToPixels = false;      // the software rasteriser has no finer positions
    std::unordered_map<const Texture2D*, Uploaded> _textures;
    std::unordered_multimap<uint64_t, SDL_Texture*> _reserved;  // by width << 32 | height
    std::vector<SDL_Vertex> _vertices;   // the draw list on the target, reused every frame
    std::vector<SDL_Vertex> _triangles;  // waiting for one SDL_RenderGeometry call
    std::vector<uint8_t> _keptRows;      // the frame's corner under renderInFrame
};

}  // namespace engine
