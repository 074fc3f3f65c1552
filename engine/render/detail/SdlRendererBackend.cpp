#include "engine/render/detail/SdlRendererBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Log.h"

namespace engine {

SdlRendererBackend::~SdlRendererBackend() {
    destroyTextures();
    if (_renderer) SDL_DestroyRenderer(_renderer);
}

void SdlRendererBackend::setRenderer(SDL_Renderer* renderer) {
    _renderer = renderer;
    if (_renderer) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRendererBackend::destroyTextures() {
    for (auto& entry : _textures)
        SDL_DestroyTexture(entry.second.texture);
    _textures.clear();
}

void SdlRendererBackend::forgetTexture(const Texture2D* texture) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    _textures.erase(it);
}

SDL_Texture* SdlRendererBackend::textureFor(const Texture2D* texture) {
    if (!texture || texture->getPixelsWide() <= 0) return nullptr;
    auto it = _textures.find(texture);
    if (it != _textures.end() && it->second.version == texture->version())
        return it->second.texture;
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    SDL_Texture* sdl = nullptr;
    if (it != _textures.end() && it->second.width == w && it->second.height == h) {
        sdl = it->second.texture;
    } else {
        if (it != _textures.end()) SDL_DestroyTexture(it->second.texture);
        sdl = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!sdl) {
            log("render: cannot upload a %dx%d texture: %s", w, h, SDL_GetError());
            if (it != _textures.end()) _textures.erase(it);
            return nullptr;
        }
        SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(sdl, nullptr, texture->pixels().data(), w * 4);
    SDL_SetTextureScaleMode(sdl, texture->isSmooth() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    _textures[texture] = {sdl, texture->version(), w, h};
    return sdl;
}

void SdlRendererBackend::draw(const Renderer& list, const Viewport& vp, int targetHeight) {
    const auto& src = list.vertices();
    _vertices.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const Vertex& v = src[i];
        SDL_Vertex& out = _vertices[i];
        out.position.x = vp.offsetX + v.position.x * vp.scaleX;
        out.position.y = float(targetHeight) - (vp.offsetY + v.position.y * vp.scaleY);
        out.tex_coord.x = v.uv.x;
        out.tex_coord.y = v.uv.y;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
    }
    const auto& indices = list.indices();
    _indices.assign(indices.begin(), indices.end());
    for (const Renderer::Batch& batch : list.batches()) {
        if (batch.clip >= 0) {
            const Rect& c = list.clips()[batch.clip];
            float x0 = vp.offsetX + c.getMinX() * vp.scaleX;
            float x1 = vp.offsetX + c.getMaxX() * vp.scaleX;
            float y0 = float(targetHeight) - (vp.offsetY + c.getMaxY() * vp.scaleY);
            float y1 = float(targetHeight) - (vp.offsetY + c.getMinY() * vp.scaleY);
            SDL_Rect r{int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1 - x0)),
                       int(std::lround(y1 - y0))};
            if (r.w <= 0 || r.h <= 0) continue;  // clipped away entirely
            SDL_RenderSetClipRect(_renderer, &r);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        SDL_Texture* texture = batch.texture ? textureFor(batch.texture) : nullptr;
        if (batch.texture && !texture) continue;
        SDL_RenderGeometry(_renderer, texture, _vertices.data(), int(_vertices.size()),
                           _indices.data() + batch.firstIndex, int(batch.indexCount));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRendererBackend::render(const Renderer& list, const Viewport& vp, const Color4B& clear) {
    if (!_renderer) return;
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    draw(list, vp, int(getFrameSize().height));
}

bool SdlRendererBackend::readPixels(int width, int height, Image& out) {
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * 4) != 0) {
        log("render: cannot read the frame back: %s", SDL_GetError());
        return false;
    }
    return out.initWithRawData(pixels.data(), width, height);
}

bool SdlRendererBackend::readFrame(Image& out) {
    if (!_renderer) return false;
    SDL_SetRenderTarget(_renderer, nullptr);
    Size size = getFrameSize();
    return readPixels(int(size.width), int(size.height), out);
}

bool SdlRendererBackend::renderToImage(const Renderer& list, int width, int height,
                                       const Color4B& clear, Image& out) {
    if (!_renderer || width <= 0 || height <= 0) return false;
    SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        log("render: cannot make a %dx%d render target: %s", width, height, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(_renderer, target);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
    Viewport vp;
    vp.frameHeight = float(height);
    draw(list, vp, height);
    bool ok = readPixels(width, height, out);
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_DestroyTexture(target);
    return ok;
}

}  // namespace engine
