/*
 * Holds a picture's RGBA pixels and raises a version number each time they are replaced. The init
 * methods report bad input by returning false, while the update methods ignore it and leave the
 * old pixels and version in place.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

Texture2D::~Texture2D() {
    // There may be no current backend when a texture dies, hence the check.
    if (RenderBackend* backend = RenderBackend::current()) backend->forgetTexture(this);
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->isEmpty()) return false;
    return initWithData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    updateWithData(rgba, width, height);
    return true;
}

bool Texture2D::initWithPixels(std::vector<uint8_t>&& rgba, int width, int height) {
    // The cast makes the product size_t rather than int. A 2 by 3 picture must bring 24 bytes; on
    // a mismatch the caller's vector is not moved from.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4) return false;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    ++_version;
    return true;
}

void Texture2D::updateWithImage(const Image* image) {
    if (image && !image->isEmpty())
        updateWithData(image->getData(), image->getWidth(), image->getHeight());
}

void Texture2D::updateWithData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return;
    _width = width;
    _height = height;
    _pixels.assign(rgba, rgba + size_t(width) * height * 4);
    ++_version;
}

}  // namespace engine
