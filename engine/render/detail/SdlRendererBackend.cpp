/*
 * Plays a Renderer's draw list through an SDL_Renderer and reads the result back as an image.
 * draw() puts the vertices into target pixels, then sets the clip and texture of each batch and
 * hands its indices to drawBatch(), which splits them three ways: rectangle copies or fills,
 * triangles gathered in _triangles for SDL, and triangles painted straight into the frame's
 * memory. The last is possible only while _direct is set, which render() and renderInFrame() do
 * around draw(). Because SDL queues its work, whatever was gathered or queued earlier has to be
 * flushed before pixels are touched directly.
 */
#include "engine/render/detail/SdlRendererBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/TriangleSlicer.h"
#include "engine/render/detail/UprightQuad.h"
#include "engine/services/Log.h"

namespace engine {

// Textures go first: SDL_DestroyRenderer frees the renderer's textures itself, so the pointers
// kept in the maps would be stale afterwards.
SdlRendererBackend::~SdlRendererBackend() {
    destroyTextures();
    if (_renderer) SDL_DestroyRenderer(_renderer);
}

void SdlRendererBackend::setRenderer(SDL_Renderer* renderer) {
    _renderer = renderer;
    _snapToPixels = false;
    if (!_renderer) return;
    // This mode applies to fills without a texture, so drawUpright's translucent rectangles blend;
    // textures carry a blend mode of their own, set in createTexture.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // If the query fails, _snapToPixels stays false, as for a renderer that is not the software
    // one.
    if (SDL_GetRendererInfo(_renderer, &info) == 0)
        _snapToPixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Both maps are emptied along with their textures, so a second call, such as the one from the
// destructor, finds nothing left to destroy.
void SdlRendererBackend::destroyTextures() {
    for (auto& entry : _textures)
        SDL_DestroyTexture(entry.second.texture);
    _textures.clear();
    for (auto& entry : _reserved)
        SDL_DestroyTexture(entry.second);
    _reserved.clear();
}

// Drops the uploaded copy. The map is keyed by address, so an entry that outlived its Texture2D
// could be taken for a new one created at the same address.
void SdlRendererBackend::forgetTexture(const Texture2D* texture) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    _textures.erase(it);
}

namespace {

// Packs both sizes into one key: 256 x 128 becomes 256 << 32 | 128, which differs from 128 x 256.
// The casts to uint32_t keep a sign from spreading into the upper half.
uint64_t sizeKey(int width, int height) {
    return uint64_t(uint32_t(width)) << 32 | uint32_t(height);
}

// Looks at the fourth byte of each texel, its alpha. One value below 255 is enough to make the
// whole texture count as not opaque.
bool isOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace

// Returns the cached entry while its version matches the texture's, and uploads otherwise. The
// pointer leads into _textures; adding other entries leaves it valid, but forgetTexture,
// destroyTextures or a failed re-creation of this texture ends its life.
const SdlRendererBackend::Uploaded* SdlRendererBackend::textureFor(const Texture2D* texture) {
    if (!texture || texture->getPixelsWide() <= 0) return nullptr;
    auto it = _textures.find(texture);
    if (it != _textures.end() && it->second.version == texture->version()) return &it->second;
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    SDL_Texture* sdl = nullptr;
    // With an unchanged size the SDL texture is kept and only its pixels are replaced; a new size
    // needs new storage.
    if (it != _textures.end() && it->second.width == w && it->second.height == h) {
        sdl = it->second.texture;
    } else {
        if (it != _textures.end()) SDL_DestroyTexture(it->second.texture);
        sdl = newTexture(w, h);
        if (!sdl) {
            // The old SDL texture was destroyed just above, so the entry has to go too, or its
            // dangling pointer would be used or destroyed again later.
            if (it != _textures.end()) _textures.erase(it);
            return nullptr;
        }
    }
    SDL_UpdateTexture(sdl, nullptr, texture->pixels().data(), w * 4);
    SDL_SetTextureScaleMode(sdl, texture->isSmooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    Uploaded& uploaded = _textures[texture];
    uploaded = {sdl, texture->version(), w, h, isOpaque(texture->pixels())};
    return &uploaded;
}

// A reserved texture is removed from _reserved as it is handed out, so ownership passes to the
// caller and no two textures share storage. Its contents are undefined until textureFor uploads
// into it, which happens right after.
SDL_Texture* SdlRendererBackend::newTexture(int width, int height) {
    const auto reserved = _reserved.find(sizeKey(width, height));
    if (reserved != _reserved.end()) {
        SDL_Texture* texture = reserved->second;
        _reserved.erase(reserved);
        return texture;
    }
    return createTexture(width, height);
}

SDL_Texture* SdlRendererBackend::createTexture(int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        log("render: cannot make a %dx%d texture: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Creates storage ahead of its use. Reserving the same size twice keeps two textures, since
// _reserved is a multimap, and each serves one later newTexture call.
void SdlRendererBackend::reserveTexture(int width, int height) {
    if (!_renderer || width <= 0 || height <= 0) return;
    if (SDL_Texture* texture = createTexture(width, height))
        _reserved.emplace(sizeKey(width, height), texture);
}

void SdlRendererBackend::draw(const Renderer& list, const Viewport& vp, int targetWidth,
                              int targetHeight) {
    const auto& src = list.vertices();
    _vertices.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const Vertex& v = src[i];
        SDL_Vertex& out = _vertices[i];
        out.position.x = vp.offsetX + v.position.x * vp.scaleX;
        // The list's y grows upwards and SDL's downwards, hence the subtraction: on a target 600
        // high with offset 0 and scale 1, y = 100 lands at 500.
        out.position.y = float(targetHeight) - (vp.offsetY + v.position.y * vp.scaleY);
        out.tex_coord.x = v.uv.x;
        out.tex_coord.y = v.uv.y;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    }
    const auto& indices = list.indices();
    for (const Renderer::Batch& batch : list.batches()) {
        if (batch.clip >= 0) {
            const Rect& c = list.clips()[batch.clip];
            float x0 = vp.offsetX + c.getMinX() * vp.scaleX;
            float x1 = vp.offsetX + c.getMaxX() * vp.scaleX;
            // Flipping y swaps the edges, so the rectangle's maximum gives the top. For y from 100
            // to 300 on a target 600 high, y0 is 300 and y1 is 500, a height of 200.
            float y0 = float(targetHeight) - (vp.offsetY + c.getMaxY() * vp.scaleY);
            float y1 = float(targetHeight) - (vp.offsetY + c.getMinY() * vp.scaleY);
            SDL_Rect r{int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1 - x0)),
                       int(std::lround(y1 - y0))};
            if (r.w <= 0 || r.h <= 0) continue;  // clipped away entirely
            SDL_RenderSetClipRect(_renderer, &r);
            // The direct painter bypasses SDL and its clip rectangle, so it gets the same box, as
            // edges instead of a size; the right and bottom edges are exclusive.
            _clip = raster::ClipBox{r.x, r.y, r.x + r.w, r.y + r.h};
        } else {
            // The target may be a corner of the frame (see renderInFrame).
            const SDL_Rect whole{0, 0, targetWidth, targetHeight};
            SDL_RenderSetClipRect(_renderer, &whole);
            _clip = raster::ClipBox{0, 0, targetWidth, targetHeight};
        }
        const Uploaded* uploaded = batch.texture ? textureFor(batch.texture) : nullptr;
        // A batch whose texture could not be made is left out; going on with a null texture would
        // paint it as plain coloured shapes.
        if (batch.texture && !uploaded) continue;
        SDL_Texture* texture = uploaded ? uploaded->texture : nullptr;
        _opaqueBatch = uploaded && uploaded->opaque;
        const int tw = texture ? batch.texture->getPixelsWide() : 0;
        const int th = texture ? batch.texture->getPixelsHigh() : 0;
        const TriangleSlicer slicer(float(targetWidth), float(targetHeight), tw, th, _snapToPixels);
        drawBatch(texture ? batch.texture : nullptr, texture, slicer,
                  indices.data() + batch.firstIndex, batch.indexCount);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// Walks the indices a triangle at a time and joins two when they form a quad; one or two indices
// left over at the end are ignored. Triangles that are not painted directly collect in _triangles
// until something must be painted after them or the batch ends.
void SdlRendererBackend::drawBatch(const Texture2D* source, SDL_Texture* texture,
                                   const TriangleSlicer& slicer, const uint32_t* index,
                                   uint32_t count) {
    const int tw = source ? source->getPixelsWide() : 0;
    const int th = source ? source->getPixelsHigh() : 0;
    _triangles.clear();
    for (uint32_t i = 0; i + 3 <= count; i += 3) {
        const uint32_t* t = index + i;
        const SDL_Vertex triangle[3] = {_vertices[t[0]], _vertices[t[1]], _vertices[t[2]]};
        // Triangles (a, b, c) and (a, c, d) make the quad a, b, c, d (see Renderer::drawQuad).
        if (i + 6 <= count && t[3] == t[0] && t[4] == t[2]) {
            const SDL_Vertex quad[4] = {triangle[0], triangle[1], triangle[2], _vertices[t[5]]};
            UprightQuad upright;
            const QuadShape shape = classifyQuad(quad, tw, th, _snapToPixels, upright);
            const bool direct = shape == QuadShape::Upright
                                    ? paintsDirectly(upright, source != nullptr)
                                    : shape == QuadShape::Other && paintsDirectly(quad, 4);
            if (direct) {
                paintDirectly(source, texture, quad[0], quad[1], quad[2]);
                paintDirectly(source, texture, quad[0], quad[2], quad[3]);
                i += 3;
                continue;
            }
            // A shape that is neither Upright nor Other paints nothing, yet both its triangles are
            // consumed. An Other quad that was not painted directly falls through and is handled
            // as separate triangles, so one of them may still be painted directly if its own three
            // corners share a colour.
            if (shape != QuadShape::Other) {
                if (shape == QuadShape::Upright) {
                    flushTriangles(texture);  // keeps the painting order
                    drawUpright(texture, upright);
                }
                i += 3;
                continue;
            }
        }
        if (paintsDirectly(triangle, 3)) {
            paintDirectly(source, texture, triangle[0], triangle[1], triangle[2]);
            continue;
        }
        slicer.append(triangle[0], triangle[1], triangle[2], _triangles);
    }
    // _triangles does not record its texture, so it must be empty before the next batch brings
    // another texture or clip.
    flushTriangles(texture);
}

// Only corners of one colour: the painter has no colour gradients.
bool SdlRendererBackend::paintsDirectly(const SDL_Vertex* corners, int count) const {
    if (!_direct) return false;
    const SDL_Color& c = corners[0].color;
    for (int i = 1; i < count; ++i) {
        const SDL_Color& o = corners[i].color;
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
    }
    return true;
}

// SDL's plain copies are fast, and scaled ones keep its filtering; fills and tinted or
// translucent copies of whole texels are not.
bool SdlRendererBackend::paintsDirectly(const UprightQuad& q, bool textured) const {
    if (!_direct) return false;
    if (!textured) return true;
    const SDL_Color& c = q.color;
    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    // A tinted 32 x 32 texel piece drawn 32 x 32 pixels large is painted directly; drawn at 64 x
    // 64, or untinted and opaque, it stays with SDL.
    return !plain && q.target.w == float(q.source.w) && q.target.h == float(q.source.h);
}

void SdlRendererBackend::paintDirectly(const Texture2D* source, SDL_Texture* texture,
                                       const SDL_Vertex& a, const SDL_Vertex& b,
                                       const SDL_Vertex& c) {
    // What SDL still holds is painted first.
    flushTriangles(texture);
    // flushTriangles only passes the triangles to SDL, which may queue them. Without this flush
    // they would run later and cover what is painted here.
    SDL_RenderFlush(_renderer);
    const raster::Target target{static_cast<uint8_t*>(_direct->pixels), _direct->w, _direct->h,
                                _direct->pitch};
    raster::Picture picture{};
    if (source)
        picture = raster::Picture{source->pixels().data(), source->getPixelsWide(),
                                  source->getPixelsHigh()};
    auto corner = [](const SDL_Vertex& v) {
        return raster::Corner{v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y};
    };
    // fillTriangle takes a single colour, so the first corner's stands for all three; the
    // paintsDirectly checks come before this call.
    const raster::Rgba color{a.color.r, a.color.g, a.color.b, a.color.a};
    raster::fillTriangle(target, _clip, source ? &picture : nullptr, corner(a), corner(b),
                         corner(c), color);
}

void SdlRendererBackend::drawUpright(SDL_Texture* texture, const UprightQuad& q) {
    const SDL_Color& c = q.color;
    if (!texture) {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &q.target);
        return;
    }
    // The modulation stays on the texture after a draw, so it is set each time, even for white, to
    // replace what the last quad left.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Blending an opaque copy gives the copy itself, at many times the cost.
    const bool copies = _opaqueBatch && c.a == 255;
    if (copies) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (q.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(_renderer, texture, &q.source, &q.target);
    else
        SDL_RenderCopyExF(_renderer, texture, &q.source, &q.target, 0, nullptr, q.flip);
    // Other draws with this texture count on blending, so the mode set by createTexture is put
    // back.
    if (copies) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// `texture` must be the one the waiting triangles were gathered for. With no index array, SDL
// takes each three vertices in order as a triangle.
void SdlRendererBackend::flushTriangles(SDL_Texture* texture) {
    if (_triangles.empty()) return;
    SDL_RenderGeometry(_renderer, texture, _triangles.data(), int(_triangles.size()), nullptr, 0);
    _triangles.clear();
}

void SdlRendererBackend::render(const Renderer& list, const Viewport& vp, const Color4B& clear) {
    if (!_renderer) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    const Size frame = getFrameSize();
    _direct = frameSurface();
    draw(list, vp, int(frame.width), int(frame.height));
    // Reset so that a later draw into an off-screen target does not paint into the frame's memory.
    _direct = nullptr;
}

bool SdlRendererBackend::readPixels(int width, int height, bool premultiplied, Image& out) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    const SDL_Rect corner{0, 0, width, height};
    if (SDL_RenderReadPixels(_renderer, &corner, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * 4) != 0) {
        log("render: cannot read the frame back: %s", SDL_GetError());
        return false;
    }
    if (premultiplied) {
        // Divides colour by alpha, rounded: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 =
        // 128. Alpha 0 is skipped as it cannot divide, 255 as it changes nothing. The cap at 255
        // catches colours that rounding left slightly above their alpha.
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const unsigned a = pixels[i + 3];
            if (a == 0 || a == 255) continue;
            for (size_t k = i; k < i + 3; ++k)
                pixels[k] = uint8_t(std::min(255u, (pixels[k] * 255u + a / 2) / a));
        }
    }
    return out.initWithPixels(std::move(pixels), width, height);
}

bool SdlRendererBackend::readFrame(Image& out) {
    if (!_renderer) return false;
    SDL_SetRenderTarget(_renderer, nullptr);
    Size size = getFrameSize();
    return readPixels(int(size.width), int(size.height), false, out);
}

// Relies on renderToImage having checked that there is a renderer and a frame, and that the size
// is positive and fits in it. The order matters: finish pending draws, save the corner, clear,
// draw, read, restore.
bool SdlRendererBackend::renderInFrame(const Renderer& list, int width, int height,
                                       const Color4B& clear, Image& out) {
    SDL_Surface* frame = frameSurface();
    SDL_SetRenderTarget(_renderer, nullptr);
    // Draws still queued for the frame must land before the corner is saved; otherwise they would
    // be missing from the saved rows and end up in the picture.
    SDL_RenderFlush(_renderer);
    uint8_t* const top = static_cast<uint8_t*>(frame->pixels);
    const size_t row = size_t(width) * 4;
    _keptRows.resize(row * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(_keptRows.data() + row * y, top + size_t(frame->pitch) * y, row);
    // The same premultiplied clear as an off-screen target gets (see renderToImage).
    auto premultiply = [&](uint8_t channel) { return uint8_t((channel * clear.a + 127) / 255); };
    const uint8_t texel[4] = {premultiply(clear.r), premultiply(clear.g), premultiply(clear.b),
                              clear.a};
    // The clear is written by hand because SDL_RenderClear would wipe the whole frame. The first
    // row is filled texel by texel and then copied down; rows are `pitch` bytes apart, but only
    // `row` bytes of each are written.
    for (int x = 0; x < width; ++x)
        std::memcpy(top + size_t(x) * 4, texel, 4);
    for (int y = 1; y < height; ++y)
        std::memcpy(top + size_t(frame->pitch) * y, top, row);
    Viewport vp;
    vp.frameHeight = float(height);
    _direct = frame;
    draw(list, vp, width, height);
    _direct = nullptr;
    // Reading back also makes SDL finish its queued draws, so it has to come before the saved rows
    // return. They are restored even when reading fails.
    const bool ok = readPixels(width, height, true, out);
    for (int y = 0; y < height; ++y)
        std::memcpy(top + size_t(frame->pitch) * y, _keptRows.data() + row * y, row);
    return ok;
}

bool SdlRendererBackend::renderToImage(const Renderer& list, int width, int height,
                                       const Color4B& clear, Image& out) {
    if (!_renderer || width <= 0 || height <= 0) return false;
    // A frame in memory lends its corner, so the picture gets the direct painter too.
    if (SDL_Surface* frame = frameSurface(); frame && width <= frame->w && height <= frame->h)
        return renderInFrame(list, width, height, clear, out);
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        log("render: cannot make a %dx%d render target: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, target);
    // Blending straight colour over the target (colour by source alpha, plus the target's by
    // what is left) keeps a target cleared with premultiplied colour premultiplied; straight
    // colour in the target would come out darker wherever it is not opaque.
    auto premultiply = [&](uint8_t channel) { return uint8_t((channel * clear.a + 127) / 255); };
    SDL_SetRenderDrawColor(_renderer, premultiply(clear.r), premultiply(clear.g),
                           premultiply(clear.b), clear.a);
    SDL_RenderClear(_renderer);
    Viewport vp;
    vp.frameHeight = float(height);
    // _direct is null here, so everything goes through SDL into the current render target.
    draw(list, vp, width, height);
    bool ok = readPixels(width, height, true, out);
    // The pixels are read while the target is still bound; then the renderer returns to the frame
    // before the target is destroyed, whether or not reading worked.
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    return ok;
}

}  // namespace engine
