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
    const bool drawable = _width > 0 && _height > 0 && !_parts.empty() &&
                          std::none_of(_parts.begin(), _parts.end(),
                                       [](Node* part) { return part == nullptr; });
    if (!drawable) {
        _nextBand = _bands;
        return;
    }
    _pixels.assign(size_t(_width) * _height * 4, 0);
}

// World rows from y0 up go into a target of the band's height: the parts are lowered by y0
// for the moment of the drawing.
void BandedPicture::drawNextBand() {
    if (isDone()) return;
    const int y0 = _nextBand * _bandHeight;
    const int rows = std::min(_bandHeight, _height - y0);
    ++_nextBand;
    if (rows <= 0) return;

    RenderTexture* target = RenderTexture::create(_width, rows);
    if (target == nullptr) return;
    if (_pose) _pose();
    target->beginWithClear(_clear.r / 255.f, _clear.g / 255.f, _clear.b / 255.f,
                           _clear.a / 255.f);
    for (Node* part : _parts) {
        const Vec2 place = part->getPosition();
        part->setPosition(place.x, place.y - float(y0));
        part->visit();
        part->setPosition(place);
    }
    target->end();
    if (_unpose) _unpose();

    Image* band = target->newImage();
    if (band && band->getWidth() == _width && band->getHeight() == rows) {
        const size_t rowBytes = size_t(_width) * 4;
        const size_t firstRow = size_t(_height - y0 - rows);
        std::copy(band->getData(), band->getData() + rowBytes * rows,
                  _pixels.begin() + std::ptrdiff_t(firstRow * rowBytes));
    }
    if (band) band->release();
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
