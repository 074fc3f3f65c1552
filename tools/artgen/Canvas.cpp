/*
 * Wraps a Cairo image surface with its drawing context and adds the helpers that draw shapes,
 * gradients and text on it. The path helpers, roundedRect and starPath, only add to the current
 * path; the fill helpers then paint it and drop it, unless told to keep it for another pass. The
 * text helper does its own measuring, path and painting, and puts the context's settings back at
 * the end.
 */
#include "Canvas.h"

#include <cmath>

namespace artgen {

// Takes the colour as 0xRRGGBB and scales each byte to 0..1: 0xff8000 gives 1, about 0.502 and 0.
Color hex(unsigned rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// The context is created from _surface, so that member has to be declared before _cr in the class:
// members are initialised in the order of declaration.
Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted grey antialiasing: the same pixels on every machine with the same Cairo.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without this, glyph advances would be rounded to whole pixels and text widths would no
    // longer scale evenly with the size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(_cr, options);
    // Cairo has copied the options into the context, so they can be freed here.
    cairo_font_options_destroy(options);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

void setColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corners overlap: for 100 by 20 a radius
    // of 30 becomes 10.
    r = std::min(r, std::min(w, h) / 2);
    // Drops the current point, or the first arc would be joined to it by a stray line.
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so -M_PI / 2 is the top and the arcs run clockwise from the top
    // right corner. Cairo draws the straight sides itself, as each arc is joined to the end of the
    // one before.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom,
                  bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // Keeping the path lets the caller stroke or fill the same shape again; otherwise the fill
    // clears it.
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // This gives up only our own reference. The context holds another, so the gradient stays its
    // source until a new one is set.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Color& inner, const Color& outer,
                bool preserve) {
    // Both circles share a centre and the inner one has radius 0, so the colour runs from the
    // middle outwards. Beyond r Cairo goes on with the outer colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Outer and inner corners take turns at equal angles, so five points give ten corners 36
        // degrees apart. With rotation 0 the quarter turn taken off puts the first point straight
        // up.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Centres the text on (cx, cy), shrinking it to maxWidth if needed. cairo_save does not cover the
// path, so one left over from the caller would be painted along with the text.
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
              TextStyle style) {
    cairo_save(cr);
    cairo_set_font_face(cr, style.face);
    cairo_text_extents_t ext;
    double size = style.size;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        // The size drops by 5% a round, as in 40, 38, 36.1, until the width fits. It stops at 6 or
        // below even if the text is still too wide, which also ends the loop for a maxWidth of 0.
        if (ext.width <= maxWidth || size <= 6) break;
        size *= 0.95;
    }
    // The bearings are the distance from the pen's origin to the inked box. Taking them off
    // centres the visible glyphs and not the origin.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    if (style.shadow) {
        // The shadow is painted first so that the text covers it, and its shift grows with the
        // final size, after any shrinking.
        cairo_move_to(cr, x + size * 0.05, y + size * 0.07);
        cairo_text_path(cr, text.c_str());
        setColor(cr, {0, 0, 0, 0.45});
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        setColor(cr, style.outline);
        // A stroke lies half inside the glyph, where the fill then covers it. Doubling the width
        // leaves the full outlineWidth showing outside.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Keeps the glyph path, which the fill below still needs.
        cairo_stroke_preserve(cr);
    }
    setColor(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
