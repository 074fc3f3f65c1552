// Label: font choice, layout on change, rendering to a texture on the next draw.
#include "engine/render/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/FontCache.h"
#include "engine/render/detail/TextLayout.h"

namespace engine {

namespace {

// Draws `surface` (any format) over `image` at (x, y), straight alpha, tinted by `color`.
void blendOver(Image& image, SDL_Surface* surface, int x0, int y0, const Color4B& color) {
    // RGBA32 puts the bytes in the order r, g, b, a on either endianness, so alpha can be read at
    // x * 4 + 3 below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int px = x0 + x, py = y0 + y;
            // Text may reach past the picture, for instance when a line is taller than its box, so
            // pixels outside are skipped here rather than written.
            if (px < 0 || py < 0 || px >= image.getWidth() || py >= image.getHeight()) continue;
            // Only the surface's alpha is used, as glyph coverage, scaled by the colour's own
            // alpha: 128 under an opaque colour gives about 0.5.
            float sa = row[x * 4 + 3] / 255.f * color.a / 255.f;
            if (sa <= 0) continue;
            Color4B d = image.getPixel(px, py);
            float da = d.a / 255.f;
            float oa = sa + da * (1 - sa);
            // Source-over for straight alpha: each colour is weighted by its alpha and divided by
            // the resulting one, which is above zero because sa is. With sa 0.5 over an opaque
            // pixel, 200 over 100 gives 150; over a clear pixel the text colour comes out
            // unchanged.
            auto mix = [&](uint8_t s, uint8_t dc) {
                return uint8_t(std::lround((s * sa + dc * da * (1 - sa)) / oa));
            };
            image.setPixel(px, py,
                           Color4B(mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b),
                                   uint8_t(std::lround(oa * 255))));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

Label::Label() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Label::~Label() {
    if (_texture) _texture->release();
}

Label* Label::create() {
    return autoreleased(new Label());
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* label = create();
    label->_font = fontFile;
    label->_systemFont = false;
    label->_fontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = h;
    label->_vAlignment = v;
    label->_text = text;
    label->relayout();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* label = createWithTTF(text, font, fontSize, dimensions, h, v);
    label->_systemFont = true;
    // The first layout ran with the flag off, and the flag is part of the font lookup, so the text
    // is measured again.
    label->relayout();
    return label;
}

void Label::setString(const std::string& text) {
    // The same text is skipped only if it has lines or is waiting for them. With neither, as after
    // a layout that found no font, setting it again retries.
    if (text == _text && (!_lines.empty() || _linesPending)) return;
    _text = text;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    _font = fontFile;
    _systemFont = false;
    relayout();
}

void Label::setSystemFontName(const std::string& font) {
    _font = font;
    _systemFont = true;
    relayout();
}

void Label::setFontSize(float size) {
    _fontSize = size;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    _textColor = color;
    // Colour does not change any measurement, so the lines stay valid and only the pixels are
    // redone.
    _needsRender = true;
}

void Label::enableOutline(const Color4B& color, int size) {
    _outlineColor = color;
    // Sizes are held to 0..16, so 20 becomes 16 and -3 becomes 0. The outline takes part in
    // wrapping and in the text size, hence the new layout.
    _outlineSize = std::max(0, std::min(size, 16));
    relayout();
}

void Label::enableBold() {
    _bold = true;
    relayout();
}

void Label::disableEffects() {
    _bold = false;
    _outlineSize = 0;
    relayout();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    relayout();
}

void Label::setAlignment(TextHAlignment h) {
    setAlignment(h, _vAlignment);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlignment = h;
    _vAlignment = v;
    // Line breaks and widths do not depend on alignment; render() works out the positions from
    // them.
    _needsRender = true;
}

void Label::relayout() {
    _needsRender = true;
    // A label of a set size keeps that size whatever its text: its lines wait for its first
    // drawing, so a long text in an overlay built closed costs nothing until it shows.
    if (_dimensions.width > 0 && _dimensions.height > 0) {
        _linesPending = true;
        setContentSize(_dimensions);
        return;
    }
    if (!layOutLines()) {
        // Without a font there is no text size to use, so a direction left unbounded gets size 0.
        setContentSize(_dimensions);
        return;
    }
    setContentSize(Size(_dimensions.width > 0 ? _dimensions.width : _textSize.width,
                        _dimensions.height > 0 ? _dimensions.height : _textSize.height));
}

bool Label::layOutLines() const {
    // Cleared before the font lookup, so a missing font is not looked up again by each getLines()
    // call; the next relayout() starts afresh.
    _linesPending = false;
    _lines.clear();
    _lineWidths.clear();
    TTF_Font* font = fonts::get(_font, _systemFont, int(std::lround(_fontSize)), _bold, 0);
    if (!font) return false;
    auto measure = [font](const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0.f;
        return float(w);
    };
    // The font is measured without its outline, which adds its size on both sides: an outline of 2
    // makes a pad of 4, and a box 200 wide wraps at 196.
    const float pad = float(2 * _outlineSize);
    _lines = text::wrap(_text, _dimensions.width > 0 ? _dimensions.width - pad : 0, measure);
    _lineHeight = float(TTF_FontLineSkip(font));
    if (_dimensions.height > 0) {
        // A box a little shorter than the font's line skip still shows its first line,
        // clipped to the box, rather than nothing at all.
        size_t fit = size_t(std::max(1.f, std::floor((_dimensions.height - pad) / _lineHeight)));
        // With no outline and a line skip of 30, a box 100 high keeps 3 lines and one 20 high
        // keeps 1.
        if (_lines.size() > fit) _lines.resize(fit);
    }
    float widest = 0;
    for (const std::string& line : _lines) {
        _lineWidths.push_back(measure(line));
        widest = std::max(widest, _lineWidths.back());
    }
    _textSize = Size(widest + pad, _lines.size() * _lineHeight + pad);
    // Empty text has no width but keeps the height of one line.
    if (_text.empty()) _textSize = Size(0, _lineHeight + pad);
    return true;
}

const std::vector<std::string>& Label::getLines() const {
    if (_linesPending) layOutLines();
    return _lines;
}

void Label::render() {
    // Cleared up front so that the path without a texture counts as rendered too; otherwise
    // getTexture() would come back here on every draw.
    _needsRender = false;
    if (_linesPending) layOutLines();
    const Size& box = getContentSize();
    // Rounded up so a fractional size does not lose its last column or row: 100.2 becomes 101.
    int width = int(std::ceil(box.width)), height = int(std::ceil(box.height));
    TTF_Font* font = fonts::get(_font, _systemFont, int(std::lround(_fontSize)), _bold, 0);
    TTF_Font* outline =
        _outlineSize > 0
            ? fonts::get(_font, _systemFont, int(std::lround(_fontSize)), _bold, _outlineSize)
            : nullptr;
    if (!font || width <= 0 || height <= 0 || _text.empty()) {
        // Dropping the old texture makes draw() show nothing instead of the previous text.
        if (_texture) _texture->release();
        _texture = nullptr;
        return;
    }
    Image image;
    image.initWithColor(width, height, Color4B(0, 0, 0, 0));
    float top = 0;
    // A box 100 high around text 60 high starts at 20. The result is negative when the text is
    // taller than the box, and blendOver() clips the overhang.
    if (_vAlignment == TextVAlignment::CENTER) top = (height - _textSize.height) / 2;
    if (_vAlignment == TextVAlignment::BOTTOM) top = height - _textSize.height;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < _lines.size(); ++i) {
        // A blank line draws nothing, but its index still counts, so the lines after it keep their
        // place.
        if (_lines[i].empty()) continue;
        float x = 0;
        // Stored widths leave out the outline. A line of 90 with an outline of 5 takes 100, and
        // centred in 200 it starts at 50.
        float lineWidth = _lineWidths[i] + 2 * _outlineSize;
        if (_hAlignment == TextHAlignment::CENTER) x = (width - lineWidth) / 2;
        if (_hAlignment == TextHAlignment::RIGHT) x = width - lineWidth;
        int px = int(std::lround(x)), py = int(std::lround(top + i * _lineHeight));
        // The outline goes down first so that the glyphs cover its inner part.
        if (outline) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(outline, _lines[i].c_str(), white)) {
                blendOver(image, s, px, py, _outlineColor);
                SDL_FreeSurface(s);
            }
        }
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, _lines[i].c_str(), white)) {
            // The outlined surface extends past the plain glyphs by the outline size on each side,
            // so the fill is shifted by that much to sit in its middle.
            blendOver(image, s, px + _outlineSize, py + _outlineSize, _textColor);
            SDL_FreeSurface(s);
        }
    }
    // An existing texture object is refilled, so a pointer from getTexture() survives a change
    // from one drawable text to another.
    if (!_texture) {
        _texture = new Texture2D();
    }
    _texture->initWithPixels(image.takePixels(), width, height);
}

Texture2D* Label::getTexture() {
    if (_needsRender) render();
    return _texture;
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) return;
    float w = float(texture->getPixelsWide()), h = float(texture->getPixelsHigh());
    // Design y grows upwards while picture rows run from the top, so the lower corners take v = 1
    // and the upper ones v = 0.
    Vertex v[4] = {{transform.apply(Vec2(0, 0)), Vec2(0, 1), color},
                   {transform.apply(Vec2(w, 0)), Vec2(1, 1), color},
                   {transform.apply(Vec2(w, h)), Vec2(1, 0), color},
                   {transform.apply(Vec2(0, h)), Vec2(0, 0), color}};
    renderer.drawQuad(texture, v);
}

}  // namespace engine
