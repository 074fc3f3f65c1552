/*
 * Collects triangles into shared vertex and index arrays, cut into batches of one texture and one
 * clip. drawTriangles() appends its data first, then addBatch() extends the last batch or opens
 * another. Batches refer to clips by position in a list that only reset() empties, so popping a
 * clip leaves recorded batches intact.
 */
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
        // Only the last batch may grow; joining an earlier one would change the drawing order.
        if (last.texture == texture && last.clip == clip) {
            last.indexCount += uint32_t(indexCount);
            return;
        }
    }
    // The indices are already in the array, so the batch starts before them: 30 in all with 6 new
    // starts at 24.
    _batches.push_back(
        {texture, uint32_t(_indices.size() - indexCount), uint32_t(indexCount), clip});
}

void Renderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount) {
    if (vertexCount == 0 || indexCount < 3) return;
    // An incomplete last triangle is dropped: 8 indices become 6.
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
    static const uint16_t kTwoTriangles[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, corners, 4, kTwoTriangles, 6);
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
