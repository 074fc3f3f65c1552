#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Node;

// Draws nodes off screen into one picture a band of rows at a time, so that a picture of the
// whole screen spreads its drawing over several frames instead of holding one. Each band
// draws the nodes as they are at that moment (each with its children, at its world place, and
// shown even when hidden, as a layer kept only for pictures is), lowered so that the band's
// rows fall into a target of the band's height.
class BandedPicture {
  public:
    // A change made to the nodes for the picture only, and its undoing; run around each band.
    using Pose = std::function<void()>;

    // `parts` are drawn one after the other and must outlive the picture, or the drawing of
    // its bands. A picture of no parts or no size is done at once and stays empty.
    BandedPicture(std::vector<Node*> parts, int width, int height, int bands, const Color4B& clear,
                  Pose pose = {}, Pose unpose = {});

    // Draws the next band, from the top of the picture down; does nothing once done.
    void drawNextBand();
    // Draws whatever bands are left.
    void finish();
    bool isDone() const { return _nextBand >= _bands; }

    int width() const { return _width; }
    int height() const { return _height; }
    // RGBA rows from the top, straight alpha; hands them over and leaves the picture empty.
    // Empty before the picture is done.
    std::vector<uint8_t> takePixels();

  private:
    std::vector<Node*> _parts;
    int _width, _height, _bands, _bandHeight;
    int _nextBand = 0;
    Color4B _clear;
    Pose _pose, _unpose;
    std::vector<uint8_t> _pixels;
};

}  // namespace engine
