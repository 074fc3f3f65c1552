#include "engine/render/Renderer.h"

#include "engine/base/Macros.h"

namespace engine {

void Renderer::reset() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
    _clipStack.clear();
}

void Renderer::addBatch(const Texture2D* texture, size_t indexCount) {
    int clip = _clipStack.empty() ? -1 : _clipStack.back();
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == texture && last.clip == clip) {
            last.indexCount += uint32_t(indexCount);
            return;
        }
    }
    _batches.push_back(
        {texture, uint32_t(_indices.size() - indexCount), uint32_t(indexCount), clip});
}

void Renderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount) {
    if (vertexCount == 0 || indexCount < 3) return;
    indexCount -= indexCount % 3;
    uint32_t base = uint32_t(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) {
        ENGINE_ASSERT(indices[i] < vertexCount, "drawTriangles: an index points past the vertices");
        _indices.push_back(base + indices[i]);
    }
    addBatch(texture, indexCount);
}

void Renderer::drawQuad(const Texture2D* texture, const Vertex corners[4]) {
    // A fan round the centre: SDL's software renderer takes two-triangle rectangles for
    // plain blits and then loses rotated and mirrored texture coordinates.
    static const uint16_t kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    Vertex v[5] = {corners[0], corners[1], corners[2], corners[3], {}};
    v[4].position = (corners[0].position + corners[2].position) * 0.5f;
    v[4].uv = (corners[0].uv + corners[2].uv) * 0.5f;
    auto mean = [&](uint8_t Color4B::*channel) {
        unsigned sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += corners[i].color.*channel;
        return uint8_t((sum + 2) / 4);
    };
    v[4].color =
        Color4B(mean(&Color4B::r), mean(&Color4B::g), mean(&Color4B::b), mean(&Color4B::a));
    drawTriangles(texture, v, 5, kFan, 12);
}

void Renderer::pushClip(const Rect& worldRect) {
    Rect clip = worldRect;
    Rect outer;
    if (currentClip(outer)) clip = clip.intersection(outer);
    _clips.push_back(clip);
    _clipStack.push_back(int(_clips.size() - 1));
}

void Renderer::popClip() {
    ENGINE_ASSERT(!_clipStack.empty(), "popClip without a matching pushClip");
    _clipStack.pop_back();
}

bool Renderer::currentClip(Rect& out) const {
    if (_clipStack.empty()) return false;
    out = _clips[_clipStack.back()];
    return true;
}

}  // namespace engine
