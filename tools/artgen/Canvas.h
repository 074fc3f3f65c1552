#pragma once

#include <cairo.h>

#include <string>

namespace artgen {

struct Color {
    double r, g, b, a = 1.0;
    Color scaled(double k) const { return {r * k, g * k, b * k, a}; }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

Color hex(unsigned rgb, double alpha = 1.0);

// The theme: felt, dark red and gold, with cream for faces and text plates.
namespace palette {
const Color kFelt = hex(0x0d6b35), kFeltDark = hex(0x053d1d), kRed = hex(0x8c1620),
            kRedDark = hex(0x420a0f), kGold = hex(0xf2c14e), kGoldDark = hex(0x9c6c12),
            kGoldLight = hex(0xfff0b0), kCream = hex(0xfff7e6), kInk = hex(0x1a1a1a),
            kBlue = hex(0x1f5aa6), kBlueDark = hex(0x0d2b57), kWhite = hex(0xffffff);
}

// The two faces the baked texts use; loaded once from the fonts the tool ships.
struct Fonts {
    cairo_font_face_t* title = nullptr;  // the display face (ARJULIAN.ttf)
    cairo_font_face_t* bold = nullptr;   // the bold sans
};

// A pixel surface with its drawing context; owns both.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return _cr; }
    cairo_surface_t* surface() const { return _surface; }
    int width() const { return _width; }
    int height() const { return _height; }

  private:
    int _width, _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

void setColor(cairo_t* cr, const Color& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Fills the current path with a top-to-bottom gradient.
void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom,
                  bool preserve = false);
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Color& inner, const Color& outer,
                bool preserve = false);
// A star of `points` tips around (cx, cy) as the current path.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation = 0.0);

struct TextStyle {
    cairo_font_face_t* face = nullptr;
    double size = 20;
    Color fill = palette::kWhite;
    Color outline = {0, 0, 0, 0};
    double outlineWidth = 0;
    bool shadow = false;
};

// Draws one line centred on (cx, cy); shrinks the size until the text fits maxWidth.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
              TextStyle style);

}  // namespace artgen
