// Round icon buttons: a red disc in a gold ring with a white symbol.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Draws round buttons in two stages. The icon painter lays down a shadow, a shaded disc and a gold
// rim in pixels, then moves the origin to the centre, scales, and hands over to symbol. That
// function picks strokes and shapes by name in small unit coordinates, so one set of numbers
// serves every button size. The line helper only adds a segment to the path, which lets a symbol
// collect several and paint them with one stroke. Details inside some symbols are painted in red
// to suggest the disc showing through.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Symbols are drawn in a unit box of -1..1 around the centre.
void symbol(cairo_t* cr, const std::string& kind, const Fonts& fonts) {
    // Defaults for all symbols, to be overridden by a branch where needed. Widths are in units
    // too: on a 100-pixel button one unit is 30 pixels, so 0.2 draws 6. A name that matches no
    // branch adds nothing, leaving a bare disc.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 0.2);
    setColor(cr, kWhite);
    if (kind == "back") {
        line(cr, 0.55, 0, -0.55, 0);
        // Both barbs start at the tip of the shaft, and the round caps merge there into a smooth
        // point.
        line(cr, -0.55, 0, -0.1, -0.45);
        line(cr, -0.55, 0, -0.1, 0.45);
        cairo_stroke(cr);
    } else if (kind == "plus" || kind == "minus") {
        cairo_set_line_width(cr, 0.26);
        line(cr, -0.55, 0, 0.55, 0);
        if (kind == "plus") line(cr, 0, -0.55, 0, 0.55);
        cairo_stroke(cr);
    } else if (kind == "close" || kind == "deny") {
        cairo_set_line_width(cr, 0.26);
        line(cr, -0.42, -0.42, 0.42, 0.42);
        line(cr, 0.42, -0.42, -0.42, 0.42);
        cairo_stroke(cr);
    } else if (kind == "gear") {
        // Eight teeth, one every 45 degrees. They begin at 0.35, inside the hub of radius 0.45
        // that is drawn over them, so their inner ends do not show.
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            line(cr, 0.35 * std::cos(a), 0.35 * std::sin(a), 0.68 * std::cos(a),
                 0.68 * std::sin(a));
        }
        cairo_set_line_width(cr, 0.24);
        cairo_stroke(cr);
        cairo_arc(cr, 0, 0, 0.45, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 0.18, 0, 2 * M_PI);
        setColor(cr, kRed);
        cairo_fill(cr);
    } else if (kind == "info" || kind == "help") {
        TextStyle text{fonts.title, 1.5, kWhite};
        drawText(cr, kind == "info" ? "i" : "?", 0, 0, 1.4, text);
    } else if (kind == "chat") {
        roundedRect(cr, -0.65, -0.5, 1.3, 0.85, 0.25);
        cairo_move_to(cr, -0.3, 0.3);
        cairo_line_to(cr, -0.45, 0.65);
        cairo_line_to(cr, 0.05, 0.3);
        // The tail is left open, which is enough here because a fill closes open shapes by itself.
        cairo_fill(cr);
        setColor(cr, kRed);
        for (double x : {-0.3, 0.0, 0.3}) {
            cairo_arc(cr, x, -0.08, 0.09, 0, 2 * M_PI);
            // Filling inside the loop empties the path, so the dots are not linked to one another.
            cairo_fill(cr);
        }
    } else if (kind == "trophy") {
        cairo_move_to(cr, -0.45, -0.55);
        cairo_line_to(cr, 0.45, -0.55);
        cairo_curve_to(cr, 0.45, 0.05, 0.2, 0.2, 0, 0.2);
        cairo_curve_to(cr, -0.2, 0.2, -0.45, 0.05, -0.45, -0.55);
        cairo_fill(cr);
        cairo_rectangle(cr, -0.08, 0.15, 0.16, 0.3);
        cairo_rectangle(cr, -0.35, 0.42, 0.7, 0.16);
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.1);
        // The left half of a circle forms one handle and the right half the other. Each is stroked
        // separately, since a shared path would draw a line across the bowl.
        cairo_arc(cr, -0.45, -0.3, 0.2, M_PI * 0.5, M_PI * 1.5);
        cairo_stroke(cr);
        cairo_arc(cr, 0.45, -0.3, 0.2, -M_PI * 0.5, M_PI * 0.5);
        cairo_stroke(cr);
    } else if (kind == "star") {
        starPath(cr, 0, 0.05, 0.7, 0.3, 5);
        cairo_fill(cr);
    } else if (kind == "share") {
        const double pts[3][2] = {{0.4, -0.45}, {-0.4, 0}, {0.4, 0.45}};
        cairo_set_line_width(cr, 0.12);
        // Both links meet at the left point. The discs are painted afterwards and cover the line
        // ends.
        line(cr, pts[0][0], pts[0][1], pts[1][0], pts[1][1]);
        line(cr, pts[1][0], pts[1][1], pts[2][0], pts[2][1]);
        cairo_stroke(cr);
        for (auto& p : pts) {
            cairo_arc(cr, p[0], p[1], 0.2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (kind == "camera") {
        roundedRect(cr, -0.7, -0.4, 1.4, 0.95, 0.15);
        cairo_rectangle(cr, -0.25, -0.55, 0.5, 0.2);
        cairo_fill(cr);
        // The lens is layered from large to small: a red ring area first, then a white centre on
        // top.
        cairo_arc(cr, 0, 0.07, 0.3, 0, 2 * M_PI);
        setColor(cr, kRed);
        cairo_fill(cr);
        cairo_arc(cr, 0, 0.07, 0.16, 0, 2 * M_PI);
        setColor(cr, kWhite);
        cairo_fill(cr);
    } else if (kind == "gallery") {
        roundedRect(cr, -0.65, -0.5, 1.3, 1.0, 0.1);
        cairo_set_line_width(cr, 0.12);
        cairo_stroke(cr);
        // The hills stay inside the frame: their base at 0.4 is above the frame's lower edge at
        // 0.5.
        cairo_move_to(cr, -0.55, 0.4);
        cairo_line_to(cr, -0.15, -0.1);
        cairo_line_to(cr, 0.1, 0.15);
        cairo_line_to(cr, 0.3, -0.05);
        cairo_line_to(cr, 0.55, 0.4);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, 0.3, -0.25, 0.1, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (kind == "edit") {
        cairo_save(cr);
        // The pencil is laid out flat along the x axis and then turned. With y pointing down, a
        // negative angle lifts its tip towards the upper right.
        cairo_rotate(cr, -M_PI / 4);
        cairo_rectangle(cr, -0.55, -0.16, 0.85, 0.32);
        cairo_fill(cr);
        // The tip starts at 0.38 while the shaft ends at 0.3, which leaves a narrow gap between
        // them.
        cairo_move_to(cr, 0.38, -0.16);
        cairo_line_to(cr, 0.65, 0);
        cairo_line_to(cr, 0.38, 0.16);
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (kind == "invite" || kind == "requests") {
        cairo_arc(cr, -0.15, -0.3, 0.25, 0, 2 * M_PI);
        cairo_fill(cr);
        // The upper half of a circle makes the shoulders. Its top lies at 0.05 and the head ends
        // at -0.05, so a small gap separates the two.
        cairo_arc(cr, -0.15, 0.55, 0.5, M_PI, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.16);
        if (kind == "invite") {
            line(cr, 0.55, -0.2, 0.55, 0.3);
            line(cr, 0.3, 0.05, 0.8, 0.05);
        } else {  // an envelope corner for pending requests
            cairo_rectangle(cr, 0.25, -0.1, 0.55, 0.4);
            // The flap's two edges meet at 0.525, halfway between the envelope's sides at 0.25 and
            // 0.8.
            line(cr, 0.25, -0.1, 0.525, 0.12);
            line(cr, 0.525, 0.12, 0.8, -0.1);
        }
        cairo_stroke(cr);
    }
}

void icon(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double s = a.width, c = s / 2;
    const std::string kind = arg(a, 0);
    const bool green = kind == "plus" || kind == "minus";
    // The shadow sits 2 lower than the centre with a radius of c - 2, so it ends exactly at the
    // bottom edge of the picture.
    cairo_arc(cr, c, c + 2, c - 2, 0, 2 * M_PI);
    setColor(cr, {0, 0, 0, 0.35});
    cairo_fill(cr);
    cairo_arc(cr, c, c, c - 3, 0, 2 * M_PI);
    if (green)
        fillRadial(cr, c, c * 0.7, s * 0.7, hex(0x4fd266), hex(0x0f5a22), true);
    else
        fillRadial(cr, c, c * 0.7, s * 0.7, hex(0xe04a4a), kRedDark, true);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.94, 0.69);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.61, 0.42, 0.07);
    cairo_set_source(cr, rim);
    // The rim follows the disc's outline, still in the path after the fill. It is never thinner
    // than 3, and the size takes over above 50 pixels. At 100 it is 6 wide on a radius of 47, so
    // its outer edge lands at 50.
    cairo_set_line_width(cr, std::max(3.0, s * 0.06));
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_save(cr);
    // Move first, then scale; the other way round the offset would be scaled as well. At 100
    // pixels the unit box covers 20 to 80.
    cairo_translate(cr, c, c);
    cairo_scale(cr, s * 0.3, s * 0.3);
    symbol(cr, kind, fonts);
    // Also undoes the caps, joins, width and colour that symbol has set.
    cairo_restore(cr);
}

}  // namespace

// One entry covers every button, since the symbol's name travels in the asset's first argument.
void addIconPainters(PainterTable& t) {
    t["icon"] = icon;
}

}  // namespace artgen
