#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Image;

// A picture the backend can draw. Keeps its RGBA pixels; the backend uploads them on first
// use and again after `updateWithImage`.
class Texture2D : public Ref {
  public:
    Texture2D() = default;
    ~Texture2D() override;

    bool initWithImage(const Image* image);
    bool initWithData(const uint8_t* rgba, int width, int height);
    // Takes `width * height * 4` bytes of RGBA without copying them; false for another size.
    // A big picture's copy costs a frame: its fresh memory is touched page by page.
    bool initWithPixels(std::vector<uint8_t>&& rgba, int width, int height);
    // Replaces the pixels (sizes may differ).
    void updateWithImage(const Image* image);
    void updateWithData(const uint8_t* rgba, int width, int height);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    // In points (one point a pixel).
    Size getContentSize() const { return Size(float(_width), float(_height)); }

    // Smooth (linear) filtering is the default.
    void setAntiAliasTexParameters() { _smooth = true; }
    void setAliasTexParameters() { _smooth = false; }
    bool isSmooth() const { return _smooth; }
    // Accepted for callers that ask; scaled drawing is already filtered.
    void generateMipmap() {}

    const std::vector<uint8_t>& pixels() const { return _pixels; }
    // Changes whenever the pixels do; backends compare it to re-upload.
    uint64_t version() const { return _version; }

    // The key the texture cache holds it under (its file name); empty for one made in code.
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

  private:
    std::string _name;
    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels;
    bool _smooth = true;
    uint64_t _version = 0;
};

}  // namespace engine
