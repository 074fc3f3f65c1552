#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"

namespace engine {

// A font as a label asks for it (see Label): a file name or a system font, size, bold.
struct FontFace {
    std::string font;
    float size = 12;
    bool bold = false;
    bool systemFont = false;
};

// Loads the glyphs of fonts that a screen to come will use, a few glyphs a frame, while it is
// part of a running scene: a label's first layout in a new font and size otherwise pays for
// loading and hinting every glyph it shows, all in the frame that builds its screen. The
// glyphs stay with the shared fonts, so the labels that follow find them loaded. Warms
// nothing once it leaves the scene, so a screen that goes takes its warm-up with it.
class FontWarmer : public Node {
  public:
    // The printable ASCII characters.
    static const std::string kPrintable;

    static FontWarmer* create(std::vector<FontFace> faces,
                              const std::string& characters = kPrintable, int glyphsPerFrame = 8);
    // Whether every face has been warmed.
    bool isDone() const { return _face >= _faces.size(); }

    void update(float dt) override;

  private:
    FontWarmer(std::vector<FontFace> faces, const std::string& characters, int glyphsPerFrame);

    std::vector<FontFace> _faces;
    std::vector<std::string> _chunks;  // the characters, `glyphsPerFrame` at a time
    size_t _face = 0, _chunk = 0;
};

}  // namespace engine
