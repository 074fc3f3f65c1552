#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text through a TrueType font. A font name that is not a font file in the resources
// ("arial", "Helvetica", …) is a system font and maps to the bundled sans face (bold: the
// bold face); a missing font file logs one line and falls back to the same.
//
// Without a box the label is as large as its text. With a box width the text wraps at word
// boundaries (long words are broken); with a box height too, lines that do not fit are cut.
// The text is aligned inside the box. Measuring happens when the text or style changes, the
// pixels are rendered only when the label is next drawn.
class Label : public Node {
  public:
    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& font,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontFile(const std::string& fontFile);
    void setSystemFontName(const std::string& font);
    const std::string& getFontName() const { return _font; }
    void setFontSize(float size);
    void setSystemFontSize(float size) { setFontSize(size); }
    void setTTFFontSize(float size) { setFontSize(size); }
    float getFontSize() const { return _fontSize; }

    // The glyph colour (the node colour tints on top of it).
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int size = 1);
    void enableBold();
    void disableEffects();

    // A zero width or height means unbounded in that direction.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setMaxLineWidth(float width) { setWidth(width); }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlignment, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }

    // The wrapped lines as laid out (for tests and widgets that measure text).
    const std::vector<std::string>& getLines() const;
    // The rendered text texture; renders now when the text changed. May be nullptr.
    Texture2D* getTexture();

    void draw(Renderer& renderer, const AffineTransform& transform) override;

  private:
    Label();
    void relayout();
    // False without a font.
    bool layOutLines() const;
    void render();

    std::string _text, _font;
    bool _systemFont = true;
    float _fontSize = 12;
    bool _bold = false;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor;
    int _outlineSize = 0;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;

    // Laid out when the text or its look changes, or, for a label of a set size, when first
    // drawn or asked for.
    mutable std::vector<std::string> _lines;
    mutable std::vector<float> _lineWidths;
    mutable float _lineHeight = 0;
    mutable Size _textSize;  // of the rendered lines
    mutable bool _linesPending = false;
    bool _needsRender = true;
    Texture2D* _texture = nullptr;
};

}  // namespace engine
