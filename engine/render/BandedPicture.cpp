#include "engine/render/BandedPicture.h"

#include <algorithm>
#include <utility>

#include "engine/base/Node.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

namespace engine {

BandedPicture::BandedPicture(std::vector<Node*> parts, int width, int height, int bands,
                             const Color4B& clear, Pose pose, Pose unpose)
    : _parts(std::move(parts)),
      _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bands(std::clamp(bands, 1, std::max(_height, 1))),
      _bandHeight((_height + _bands - 1) / _bands),
      _clear(clear),
      _pose(std::move(pose)),
      _unpose(std::move(unpose)) {
    const bool drawable =
        _width > 0 && _height > 0 && !_parts.empty() &&
        std::none_of(_parts.begin(), _parts.end(), [](Node* part) { return part == nullptr; });
    if (!drawable) _nextBand = _bands;
}

// Bands go from the top of the picture down, so each one's rows follow the last band's in
// memory: the picture's fresh memory is touched a band a frame, not all in one. World rows from
// y0 up go into a target of the band's height: the parts are lowered by y0 for the moment of
// the drawing.
void BandedPicture::drawNextBand() {
    if (isDone()) return;
    const int top = _nextBand * _bandHeight;
    const int rows = std::min(_bandHeight, _height - top);
    const int y0 = _height - top - rows;
    ++_nextBand;
    if (rows <= 0) return;
    const size_t rowBytes = size_t(_width) * 4;
    _pixels.reserve(rowBytes * _height);

    RenderTexture* target = RenderTexture::create(_width, rows);
    if (target == nullptr) {  // a size no target takes (logged): the band stays clear
        _pixels.resize(_pixels.size() + rowBytes * rows, 0);
        return;
    }
    if (_pose) _pose();
    target->beginWithClear(_clear.r / 255.f, _clear.g / 255.f, _clear.b / 255.f, _clear.a / 255.f);
    for (Node* part : _parts) {
        const Vec2 place = part->getPosition();
        const bool shown = part->isVisible();
        part->setPosition(place.x, place.y - float(y0));
        part->setVisible(true);
        part->visit();
        part->setVisible(shown);
        part->setPosition(place);
    }
    target->end();
    if (_unpose) _unpose();

    const Image& band = target->picture();
    if (band.getWidth() == _width && band.getHeight() == rows)
        _pixels.insert(_pixels.end(), band.getData(), band.getData() + rowBytes * rows);
    else
        _pixels.resize(_pixels.size() + rowBytes * rows, 0);  // not drawn: left clear
}

void BandedPicture::finish() {
    while (!isDone())
        drawNextBand();
}

std::vector<uint8_t> BandedPicture::takePixels() {
    if (!isDone()) return {};
    return std::move(_pixels);
}

}  // namespace engine
