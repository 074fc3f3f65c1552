/*
 * Keeps a picture as unpadded RGBA rows from the top, four bytes a pixel, and converts it from and
 * to encoded files. Decoding goes through an SDL surface, which is converted to that layout and
 * freed before adopt installs the size and pixels together. The initialisers check their input
 * first, so one that returns false leaves the previous picture in place. Size and pixel vector
 * must stay in step, because pixel access and encoding compute offsets from the size alone.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/detail/ImageHeader.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Takes any SDL surface to our RGBA rows.
bool copyFromSurface(SDL_Surface* surface, int& width, int& height, std::vector<uint8_t>& out) {
    // RGBA32 names a byte order in memory, R first on any processor, so the rows can be copied as
    // plain bytes.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    width = rgba->w;
    height = rgba->h;
    out.resize(size_t(width) * height * 4);
    SDL_LockSurface(rgba);
    // SDL may pad its rows, so the source advances by pitch and the destination by width * 4; one
    // single copy would skew the picture.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out[size_t(y) * width * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// The pixels of a decoded surface, which it frees; false for none or an empty one.
bool pixelsOf(SDL_Surface* surface, int& width, int& height, std::vector<uint8_t>& out) {
    if (!surface) return false;
    const bool ok = copyFromSurface(surface, width, height, out);
    SDL_FreeSurface(surface);
    return ok && width > 0 && height > 0;
}

// SDL's write callback, appending to the vector that encodePng stored in data1. It returns the
// number of items, not bytes; fewer than `count` would signal an error.
size_t writeToVector(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(context->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

}  // namespace

bool Image::initWithImageFile(const std::string& name) {
    std::vector<uint8_t> data = FileUtils::getInstance().getDataFromFile(name);
    if (data.empty()) {
        log("image: cannot read \"%s\"", name.c_str());
        return false;
    }
    if (!initWithImageData(data.data(), data.size())) {
        log("image: \"%s\" is not a readable PNG or JPEG", name.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
    // SDL takes the length as an int, so a larger one must be refused before the cast. The stream
    // reads the caller's buffer in place, which therefore has to live until decoding ends.
    if (!data || length == 0 || length > size_t(INT32_MAX)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(length));
    if (!rw) return false;
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    // The 1 makes SDL_image close the stream, on failure too, so there is no close here.
    if (!pixelsOf(IMG_Load_RW(rw, 1), w, h, pixels)) return false;
    adopt(w, h, pixels);
    return true;
}

bool Image::initWithImageDataWithin(const uint8_t* data, size_t length, int maxWidth,
                                    int maxHeight) {
    // The header is checked before any decoding, so a small file that declares a huge picture is
    // refused before its pixels are allocated. Negative limits become 0, which no picture fits.
    const detail::ImageHeader header = detail::readImageHeader(data, length);
    if (header.format == detail::ImageFormat::Unknown || header.width == 0 || header.height == 0 ||
        header.width > uint32_t(std::max(0, maxWidth)) ||
        header.height > uint32_t(std::max(0, maxHeight)) || length > size_t(INT32_MAX)) {
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(length));
    if (!rw) return false;
    // The loader of the format the header named, so no other format's reader sees the bytes.
    SDL_Surface* surface =
        header.format == detail::ImageFormat::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    // The loaders for a single format leave the stream open, unlike IMG_Load_RW above, so it is
    // closed here whether or not they succeeded.
    SDL_RWclose(rw);
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    // The limits are tested again on the decoded size, which is what the image will really hold.
    if (!pixelsOf(surface, w, h, pixels) || w > maxWidth || h > maxHeight) return false;
    adopt(w, h, pixels);
    return true;
}

// Swaps instead of copying; the caller's vector comes back with the former pixels.
void Image::adopt(int width, int height, std::vector<uint8_t>& pixels) {
    _width = width;
    _height = height;
    _pixels.swap(pixels);
}

bool Image::initWithPixels(std::vector<uint8_t>&& rgba, int width, int height) {
    // The buffer must match the size exactly: 2 by 3 pixels need 24 bytes. The size_t cast keeps
    // the product out of int arithmetic.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * height * 4) return false;
    adopt(width, height, rgba);
    return true;
}

bool Image::sizeOfFile(const std::string& name, int& width, int& height) {
    // A PNG's size is in its first chunk; a JPEG's frame header follows its tables.
    constexpr size_t kHeaderBytes = 64 * 1024;
    const std::vector<uint8_t> head = FileUtils::getInstance().getDataFromFile(name, kHeaderBytes);
    const detail::ImageHeader header = detail::readImageHeader(head.data(), head.size());
    // The outputs are ints, so larger header values are refused. On false, `width` and `height`
    // keep what the caller had in them.
    if (header.format == detail::ImageFormat::Unknown || header.width == 0 ||
        header.height == 0 || header.width > uint32_t(INT32_MAX) ||
        header.height > uint32_t(INT32_MAX))
        return false;
    width = int(header.width);
    height = int(header.height);
    return true;
}

std::vector<uint8_t> Image::takePixels() {
    // With the size at zero, getPixel and setPixel treat every position as outside and never index
    // the emptied vector.
    _width = _height = 0;
    return std::move(_pixels);
}

bool Image::initWithRawData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    _width = width;
    _height = height;
    // Copies the pixels, so the caller keeps its buffer, which must hold at least width * height *
    // 4 bytes.
    _pixels.assign(rgba, rgba + size_t(width) * height * 4);
    return true;
}

bool Image::initWithColor(int width, int height, const Color4B& color) {
    if (width <= 0 || height <= 0) return false;
    _width = width;
    _height = height;
    const size_t row = size_t(width) * 4;
    _pixels.resize(row * height);
    // One row pixel by pixel, the others copied from it: full-screen pictures start here.
    for (size_t i = 0; i < row; i += 4) {
        _pixels[i] = color.r;
        _pixels[i + 1] = color.g;
        _pixels[i + 2] = color.b;
        _pixels[i + 3] = color.a;
    }
    for (int y = 1; y < height; ++y)
        std::memcpy(_pixels.data() + row * y, _pixels.data(), row);
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    // Outside the picture reads as transparent black, so callers may sample past the edges.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

// An empty result is the only sign of failure, and an empty image gives the same.
std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (isEmpty()) return out;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, _width, _height, withAlpha ? 32 : 24,
                                       withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (!surface) return out;
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint8_t* src = &_pixels[size_t(y) * _width * 4];
        if (withAlpha) {
            std::memcpy(row, src, size_t(_width) * 4);
        } else {
            // Drops each fourth byte without blending, so transparent pixels show whatever colour
            // they store.
            for (int x = 0; x < _width; ++x)
                std::memcpy(row + x * 3, src + x * 4, 3);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_RWops* rw = SDL_AllocRW();
    if (rw) {
        rw->hidden.unknown.data1 = &out;
        rw->write = writeToVector;
        // Closing frees only the stream structure; the vector belongs to encodePng and is returned
        // afterwards.
        rw->close = [](SDL_RWops* context) {
            SDL_FreeRW(context);
            return 0;
        };
        // The 1 hands the stream over to be closed. A failed save may already have written some
        // bytes, so they are cleared to keep empty meaning failure.
        if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
    }
    SDL_FreeSurface(surface);
    return out;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    std::vector<uint8_t> png = encodePng(withAlpha);
    if (png.empty()) {
        log("image: cannot encode \"%s\" (%dx%d)", path.c_str(), _width, _height);
        return false;
    }
    FileUtils& files = FileUtils::getInstance();
    if (!files.writeFileAtomically(path, png)) {
        log("image: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
