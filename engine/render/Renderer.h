#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Texture2D;

// One corner of a triangle: a world (design-space) position, a texture coordinate (0..1,
// v downwards from the top row of the texture) and a colour that multiplies the texel
// (straight, not premultiplied, alpha).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

// The draw list of one frame. Nodes add triangles in painting order; the backend rasterises
// the list at the end of the frame. Consecutive triangles with the same texture and clip are
// merged into one batch. Storage is reused from frame to frame.
class Renderer {
  public:
    struct Batch {
        const Texture2D* texture;  // nullptr: untextured
        uint32_t firstIndex, indexCount;
        int clip;  // index into clips(), or -1
    };

    void reset();

    // `indices` refer to `vertices` (0-based); a null texture draws plain colour.
    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount);
    // A quad given by its corners in order bottom-left, bottom-right, top-right, top-left.
    // It goes into the list as the triangles (0, 1, 2) and (0, 2, 3); backends draw such a
    // pair, when it is upright on screen, as one rectangle copy.
    void drawQuad(const Texture2D* texture, const Vertex corners[4]);

    // Clips to the screen-aligned bounds of `worldRect` intersected with the current clip.
    void pushClip(const Rect& worldRect);
    void popClip();
    // The clip in force, or false when none.
    bool currentClip(Rect& out) const;

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    const std::vector<Batch>& batches() const { return _batches; }
    const std::vector<Rect>& clips() const { return _clips; }

  private:
    void addBatch(const Texture2D* texture, size_t indexCount);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _clips;     // every clip used this frame
    std::vector<int> _clipStack;  // indexes into _clips
};

}  // namespace engine
