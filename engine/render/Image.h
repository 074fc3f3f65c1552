#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows from the top.
class Image : public Ref {
  public:
    Image() = default;

    // PNG or JPEG. False (one log line naming the file) when missing or corrupt.
    bool initWithImageFile(const std::string& name);
    bool initWithImageData(const uint8_t* data, size_t length);
    // Only a PNG or JPEG whose header says it is at most maxWidth x maxHeight; anything else
    // is refused before decoding. For untrusted bytes: a small file can hold gigabytes of
    // pixels. Safe on a worker thread.
    bool initWithImageDataWithin(const uint8_t* data, size_t length, int maxWidth, int maxHeight);
    // The size a PNG or JPEG file's header gives, without decoding it; false (nothing logged
    // beyond a missing file) when the header cannot be read.
    static bool sizeOfFile(const std::string& name, int& width, int& height);
    // Copies `width * height * 4` bytes of RGBA.
    bool initWithRawData(const uint8_t* rgba, int width, int height);
    // Takes `width * height * 4` bytes of RGBA without copying them; false for another size.
    bool initWithPixels(std::vector<uint8_t>&& rgba, int width, int height);
    // Hands the pixels over without copying them and leaves the picture empty.
    std::vector<uint8_t> takePixels();
    // A picture of one colour.
    bool initWithColor(int width, int height, const Color4B& color);

    // PNG, with the alpha channel or without (RGB). A relative path is taken inside the
    // writable directory. False (one log line) when it cannot be written.
    bool saveToFile(const std::string& path, bool withAlpha = true) const;
    std::vector<uint8_t> encodePng(bool withAlpha = true) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    const uint8_t* getData() const { return _pixels.data(); }
    uint8_t* getData() { return _pixels.data(); }
    size_t getDataLen() const { return _pixels.size(); }
    // (0, 0) is the top-left pixel; transparent black outside.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

  private:
    void adopt(int width, int height, std::vector<uint8_t>& pixels);

    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
