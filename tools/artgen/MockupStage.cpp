/*
 * Composes already drawn pictures, text and playing cards onto one canvas of design size and
 * writes it out as a PNG. Callers give positions with y measured from the bottom, and each drawing
 * call turns that into cairo's downward y as kDesignH - y. Pictures are looked up by name in a map
 * the stage only refers to, so the map and the fonts must outlive it. Calls paint over each other,
 * so their order is the stacking order.
 */
#include "MockupStage.h"

#include <cmath>

namespace artgen {
namespace {

void paintAt(cairo_t* cr, cairo_surface_t* s, double x, double y, double scale, double degrees,
             double ax, double ay) {
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_scale(cr, scale, scale);
    // The anchor is a fraction of the picture with ay counted from the bottom: a 100 x 60 picture
    // with ax 0.5 and ay 0 is drawn from (-50, -60), so its bottom centre lands on the origin and
    // is the pivot for rotation and scale.
    cairo_set_source_surface(cr, s, -w * ax, -h * (1 - ay));
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

Stage::Stage(const std::map<std::string, std::unique_ptr<Canvas>>& drawn, const Fonts& fonts)
    : _drawn(drawn), _fonts(fonts), _canvas(kDesignW, kDesignH) {}

void Stage::put(const std::string& name, double x, double y, double scale, double degrees,
                double ax, double ay) {
    auto it = _drawn.find(name);
    // A name that was not drawn is skipped silently.
    if (it != _drawn.end())
        paintAt(cr(), it->second->surface(), x, kDesignH - y, scale, degrees, ax, ay);
}

void Stage::text(const std::string& t, double x, double y, double size, bool title, Color c) {
    TextStyle style{title ? _fonts.title : _fonts.bold, size, c};
    drawText(cr(), t, x, kDesignH - y, 1000, style);
}

void Stage::card(int value, char suit, double x, double y, double scale, double degrees) {
    const std::string colour = (suit == 'L' || suit == 'C') ? "r" : "b";
    const std::string suitName = suit == 'K'   ? "ic_spade.png"
                                 : suit == 'F' ? "ic_club.png"
                                 : suit == 'L' ? "ic_heart.png"
                                               : "ic_diamond.png";
    const char* court[] = {"jack.png", "queen.png", "king.png"};
    const double cw = 120, ch = 164;
    cairo_save(cr());
    cairo_translate(cr(), x, kDesignH - y);
    cairo_rotate(cr(), degrees * M_PI / 180);
    cairo_scale(cr(), scale, scale);
    // Moves the origin to the face's top-left corner. Coming after the rotation and scale, it
    // keeps the card's bottom centre as the pivot.
    cairo_translate(cr(), -cw / 2, -ch);
    // Face-relative places of the card layer: index, small suit, centre picture.
    auto onFace = [&](const std::string& name, double fx, double fy, double s) {
        auto it = _drawn.find(name);
        // paintAt adds to the transform set above, so every part turns and scales with the card.
        if (it != _drawn.end()) paintAt(cr(), it->second->surface(), fx, ch - fy, s, 0, 0.5, 0.5);
    };
    onFace("card_bg.png", cw / 2, ch / 2, 1);
    onFace("c_" + colour + "_" + std::to_string(value) + ".png", cw / 4.1, ch / 1.33, 0.8);
    onFace(suitName, cw / 4.1, ch / 1.65, 0.5);
    // Values 11 to 13 pick court[0] to court[2]; any other value shows the large suit.
    onFace(value >= 11 && value <= 13 ? court[value - 11] : suitName, cw / 1.64, ch / 2.6, 1);
    cairo_restore(cr());
}

void Stage::dim(double alpha) {
    cairo_rectangle(cr(), 0, 0, kDesignW, kDesignH);
    setColor(cr(), {0, 0, 0, alpha});
    cairo_fill(cr());
}

void Stage::save(const std::string& path) {
    cairo_surface_flush(_canvas.surface());
    cairo_surface_write_to_png(_canvas.surface(), path.c_str());
}

}  // namespace artgen
