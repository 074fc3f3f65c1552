#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Cuts triangles (target pixels, y down) into pieces that SDL's software rasteriser draws
// right, and leaves what lies outside the target behind.
//
// That rasteriser works in 32-bit integers: a textured triangle goes wrong (texels from the
// wrong place, reads past the texture) once twice its area in half pixels times a texel
// coordinate no longer fits. So textured triangles are cut along a fixed grid whose cell size
// follows from the texture's size; every triangle is cut by the same lines, and a shared edge
// is cut at the same points from both sides, so the pieces meet without cracks. Everything is
// also cut at the target's edges, which keeps far-off corners out of the integer maths.
//
// Pieces come out as separate triangles (three vertices each, for SDL_RenderGeometry without
// indices). The software renderer takes two triangles in a row that share two corners (equal
// position, texture coordinate and colour) and look like a rectangle for a plain copy, which
// loses turned and mirrored texture coordinates; such a pair gets a zero-area triangle between
// them.
class TriangleSlicer {
  public:
    // `textureWidth`/`Height` 0: untextured. `snapToPixels` rounds the corners to whole pixels
    // (the software rasteriser truncates them otherwise).
    TriangleSlicer(float targetWidth, float targetHeight, int textureWidth, int textureHeight,
                   bool snapToPixels);

    void append(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                std::vector<SDL_Vertex>& out) const;

    float cellSize() const { return _cell; }

    struct Polygon {
        static constexpr int kCapacity = 16;
        SDL_Vertex corners[kCapacity];
        int count = 0;
    };

  private:
    void sliceColumns(const Polygon& piece, std::vector<SDL_Vertex>& out) const;
    void sliceRows(const Polygon& column, std::vector<SDL_Vertex>& out) const;
    void emit(const Polygon& piece, std::vector<SDL_Vertex>& out) const;
    void emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
              std::vector<SDL_Vertex>& out) const;
    SDL_Vertex prepared(const SDL_Vertex& v) const;

    float _width, _height;
    float _cell;  // grid spacing in pixels; larger than the target when untextured
    bool _textured, _snap;
};

}  // namespace engine
