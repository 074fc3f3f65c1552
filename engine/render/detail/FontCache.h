#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine {
namespace fonts {

// Whether `name` names a font file ("ARJULIAN.ttf", "fonts/x.otf") rather than a system font.
bool isFontFileName(const std::string& name);

// An open font for the name (a file, or a system font mapped to the bundled sans faces), size
// in pixels, bold and outline width. Fonts stay open for the life of the process. nullptr
// only when no font at all can be opened (each failure logged once).
TTF_Font* get(const std::string& name, bool systemFont, int pixelSize, bool bold, int outline);

// Measures and renders `text` with `font` and throws the result away: the font keeps the
// glyphs it loaded, so a label's first layout and drawing with them costs no glyph loading.
void warm(TTF_Font* font, const std::string& text);

}  // namespace fonts
}  // namespace engine
