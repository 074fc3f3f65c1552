// Panels, plates, fields and the parts of bars and sliders.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Builds the panel from back to front: body, damask, thick rim, then a thin inner line. A kind
// that matches none of the names keeps the red colours.
void panel(cairo_t* cr, const Asset& a, const Fonts&) {
    // Low panels get smaller corners so the curves do not meet: a height of 80 gives 20, and from
    // 112 upward the radius stays 28.
    const double w = a.width, h = a.height, r = std::min(28.0, h / 4);
    const std::string kind = arg(a, 0, "red");
    Color top = kRed, bottom = kRedDark;
    if (kind == "green") top = kFelt, bottom = kFeltDark;
    if (kind == "header") top = hex(0x5a0d13, 0.96), bottom = hex(0x2a0508, 0.96);
    roundedRect(cr, 3, 3, w - 6, h - 6, r);
    fillVertical(cr, 0, h, top, bottom);
    // A damask of faint diamonds keeps large panels from looking flat.
    cairo_save(cr);
    // The clip keeps the diamonds within the inner line, which is stroked later on this same
    // outline. It has to be undone before the rim is drawn, or the rim would be cut away.
    roundedRect(cr, 12, 12, w - 24, h - 24, r * 0.7);
    cairo_clip(cr);
    setColor(cr, {1, 0.85, 0.5, 0.05});
    // Rows stand 40 apart and every second one shifts by 20, so the diamonds interlock. Both loops
    // run one step past the edge, which lets cut-off diamonds fill the right and bottom borders.
    for (double y = 0; y < h + 40; y += 40)
        for (double x = (static_cast<int>(y / 40) % 2) * 20.0; x < w + 40; x += 40) {
            cairo_move_to(cr, x, y - 10);
            cairo_line_to(cr, x + 10, y);
            cairo_line_to(cr, x, y + 10);
            cairo_line_to(cr, x - 10, y);
            cairo_close_path(cr);
        }
    // All the diamonds gather in one path and are filled together.
    cairo_fill(cr);
    cairo_restore(cr);
    paintGoldRim(cr, 2, 2, w - 4, h - 4, r, 6);
    // The clip used up the earlier path, so the outline is built again for the stroke.
    roundedRect(cr, 12, 12, w - 24, h - 24, r * 0.7);
    setColor(cr, kGold.withAlpha(0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Draws a solid or slightly see-through body, a faint gloss over its upper part and a thin rim.
// The corner radius follows the height, so a plate 104 high gets 40.
void plate(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height, r = h / 2.6;
    const std::string kind = arg(a, 0, "dark");
    Color top = hex(0x2b1a12, 0.92), bottom = hex(0x120906, 0.92);
    if (kind == "gold") top = hex(0x6b4a10), bottom = hex(0x3a2606);
    if (kind == "row") top = hex(0x5e1118), bottom = hex(0x360a0e);
    if (kind == "silver") top = hex(0x8a8f99), bottom = hex(0x4a4e57);
    if (kind == "bronze") top = hex(0x9a5a2a), bottom = hex(0x553013);
    // Low gold plates use brighter colours. This test must follow the plain gold one, because it
    // overwrites what that one chose.
    if (kind == "gold" && h < 100) top = hex(0xc08a1e), bottom = hex(0x6e4b0b);
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    fillVertical(cr, 0, h, top, bottom);
    roundedRect(cr, 4, 4, w - 8, h * 0.42, r * 0.8);
    setColor(cr, {1, 1, 1, 0.08});
    cairo_fill(cr);
    paintGoldRim(cr, 1, 1, w - 2, h - 2, r, 3);
}

// The rim starts at 2 and is 4 wide, so its centre line falls at 4, right on the edge of the dark
// fill, and hides the seam between them.
void frame(cairo_t* cr, const Asset& a, const Fonts&) {
    roundedRect(cr, 4, 4, a.width - 8, a.height - 8, 18);
    setColor(cr, {0, 0, 0, 0.35});
    cairo_fill(cr);
    paintGoldRim(cr, 2, 2, a.width - 4, a.height - 4, 20, 4);
}

// A speech bubble whose tail, near the left of the bottom edge, is part of one outline.
void bubble(cairo_t* cr, const Asset& a, const Fonts&) {
    // The tail takes the lowest 14 pixels, so the body ends above it: a height of 100 puts the
    // bottom edge at 84 and the tip of the tail at 98.
    const double w = a.width, h = a.height, tail = 14, r = 16;
    const double x0 = 2, y0 = 2, x1 = w - 2, y1 = h - tail - 2;
    const bool light = arg(a, 0) == "light";
    cairo_new_path(cr);
    // Cairo joins each arc to the current point with a straight line, so the four corners in
    // clockwise order also draw the sides.
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    // The tail is cut into the bottom edge while the outline runs from right to left. Its x
    // positions are fixed, so the bubble must be at least 64 wide for the right corner to end
    // before 46.
    cairo_line_to(cr, 46, y1);
    cairo_line_to(cr, 22, h - 2);
    cairo_line_to(cr, 28, y1);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
    if (light)
        fillVertical(cr, 0, h, kCream, hex(0xf1dfb8), true);
    else
        fillVertical(cr, 0, h, hex(0x2b1a12, 0.95), hex(0x120906, 0.95), true);
    setColor(cr, light ? kGoldDark : kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes the outline that the fill above left in place, so body and tail share one border
    // with no line between them.
    cairo_stroke(cr);
}

// Backgrounds of edit boxes and chat bubbles, drawn so that nine-slice stretching keeps them.
void field(cairo_t* cr, const Asset& a, const Fonts&) {
    // The radius is at most 14 and shrinks to a third of the height on low fields, so 30 gives 10.
    const double w = a.width, h = a.height, r = std::min(14.0, h / 3);
    const bool light = arg(a, 0) == "light";
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    setColor(cr, light ? kCream : hex(0x000000, 0.45));
    // The path is kept so that the border follows exactly the same outline.
    cairo_fill_preserve(cr);
    setColor(cr, light ? kGoldDark : kGold.withAlpha(0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Laid over the chat's edit box: a rim and a pencil, the middle left clear for the text.
void fieldcover(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    paintGoldRim(cr, 0, 0, w, h, 14, 4);
    cairo_save(cr);
    // From here the pencil is drawn around its own middle, 30 from the right edge. The negative
    // turn points its tip up and to the right, since y grows downward.
    cairo_translate(cr, w - 30, h / 2);
    cairo_rotate(cr, -M_PI / 4);
    cairo_rectangle(cr, -14, -5, 24, 10);
    setColor(cr, kGold);
    cairo_fill(cr);
    cairo_move_to(cr, 10, -5);
    cairo_line_to(cr, 18, 0);
    cairo_line_to(cr, 10, 5);
    cairo_close_path(cr);
    setColor(cr, kInk);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A selected cell is only a gold tint and a thick border with no body of its own, so whatever lies
// beneath it still shows. The other kinds get an opaque body and a rim, which is heavier for
// today.
void cell(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    const std::string kind = arg(a, 0, "normal");
    roundedRect(cr, 3, 3, w - 6, h - 6, 16);
    if (kind == "selected") {
        setColor(cr, kGold.withAlpha(0.25));
        cairo_fill_preserve(cr);
        setColor(cr, kGoldLight);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        return;
    }
    if (kind == "today")
        fillVertical(cr, 0, h, hex(0xd9a63a), hex(0x7a4f0c));
    else
        fillVertical(cr, 0, h, hex(0x4a0d12), hex(0x24060a));
    fillRadial(cr, w / 2, h * 0.45, w * 0.55, {1, 0.9, 0.6, kind == "today" ? 0.45 : 0.12},
               {1, 0.9, 0.6, 0});
    paintGoldRim(cr, 1, 1, w - 2, h - 2, 16, kind == "today" ? 4 : 2.5);
}

void disc(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
    fillRadial(cr, c, c, c, hex(0x2a2a2a), hex(0x050505));
    // The fill used up the circle, so it is drawn again for the border.
    cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// The turn timer: a full ring the radial progress timer sweeps away.
void ring(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    // The radius leaves room for the stroke: 7 wide around c - 5, it reaches from c - 8.5 to c -
    // 1.5 and stays inside the picture. The thin white line then runs along its middle.
    cairo_arc(cr, c, c, c - 5, 0, 2 * M_PI);
    setColor(cr, hex(0x36d14a));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c - 5, 0, 2 * M_PI);
    setColor(cr, {1, 1, 1, 0.35});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void track(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
    fillVertical(cr, 0, h, hex(0x0a0a0a), hex(0x2e2e2e), true);
    setColor(cr, kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Bar fills run the whole picture so a bar timer shows a clean fraction of it.
void fill(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    if (arg(a, 0) == "meter") {
        // The gradient spans the full width rather than the visible part, so the colour at the end
        // of a partly shown bar tells its level: red near the start, yellow at half, green when
        // full.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.15, 0.12);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.98, 0.8, 0.2);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.85, 0.3);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    } else {
        fillVertical(cr, 0, h, kGoldLight, kGoldDark);
    }
    // The gloss is a pill, its radius half its height: a bar 28 high gets a strip 8 high with
    // radius 4.
    roundedRect(cr, 6, 4, w - 12, (h - 8) / 2.5, (h - 8) / 5);
    setColor(cr, {1, 1, 1, 0.3});
    cairo_fill(cr);
}

void knob(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
    // The light centre sits up and to the left of the middle, which makes the knob look round. The
    // path has to survive this fill for the border stroke.
    fillRadial(cr, c - 5, c - 6, c * 1.3, kGoldLight, kGoldDark, true);
    setColor(cr, kRedDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c / 3, 0, 2 * M_PI);
    setColor(cr, kRed);
    cairo_fill(cr);
}

void divider(cairo_t* cr, const Asset& a, const Fonts&) {
    // The longer side sets the direction, and a square counts as horizontal. The line fades to
    // nothing at both ends.
    const bool vertical = a.height > a.width;
    cairo_pattern_t* p = vertical ? cairo_pattern_create_linear(0, 0, 0, a.height)
                                  : cairo_pattern_create_linear(0, 0, a.width, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.95, 0.76, 0.31, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1.0, 0.9, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.76, 0.31, 0);
    cairo_set_source(cr, p);
    // Paints the whole surface with no path, so the size of the asset is the size of the line.
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void toggle(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    const bool on = arg(a, 0) == "on";
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    if (on)
        fillVertical(cr, 0, h, hex(0x3fcf5a), hex(0x127a2a));
    else
        fillVertical(cr, 0, h, hex(0x6a6a6a), hex(0x2e2e2e));
    paintGoldRim(cr, 1, 1, w - 2, h - 2, (h - 2) / 2, 2.5);
    // The knob stands at the right when on and at the left otherwise, and the word goes in the
    // free part. At 120 by 48, on puts the knob at 96 and the word at 40; off puts them at 24 and
    // 80, with 64 left for the text.
    const double kx = on ? w - h / 2 : h / 2;
    cairo_arc(cr, kx, h / 2, h / 2 - 6, 0, 2 * M_PI);
    fillRadial(cr, kx - 4, h / 2 - 5, h / 2, kWhite, hex(0xc9c9c9));
    TextStyle text{fonts.bold, h * 0.42, kWhite};
    drawText(cr, on ? "ON" : "OFF", on ? (w - h) / 2 + 4 : w - (w - h) / 2 - 4, h / 2, w - h - 8,
             text);
}

void checkbox(cairo_t* cr, const Asset& a, const Fonts&) {
    const double s = a.width;
    roundedRect(cr, 3, 3, s - 6, s - 6, 8);
    fillVertical(cr, 0, s, kCream, hex(0xe3cf9f));
    paintGoldRim(cr, 1, 1, s - 2, s - 2, 9, 3);
    // Anything but "on", a missing argument included, leaves the box empty.
    if (arg(a, 0) != "on") return;
    // The tick and its thickness are shares of the side, so it keeps its shape at any size.
    cairo_move_to(cr, s * 0.22, s * 0.52);
    cairo_line_to(cr, s * 0.42, s * 0.72);
    cairo_line_to(cr, s * 0.8, s * 0.26);
    setColor(cr, hex(0x16963a));
    cairo_set_line_width(cr, s * 0.13);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void addPanelPainters(PainterTable& t) {
    t["panel"] = panel;
    t["plate"] = plate;
    t["frame"] = frame;
    t["bubble"] = bubble;
    t["field"] = field;
    t["fieldcover"] = fieldcover;
    t["cell"] = cell;
    t["disc"] = disc;
    t["ring"] = ring;
    t["track"] = track;
    t["fill"] = fill;
    t["knob"] = knob;
    t["divider"] = divider;
    // The function has another name because switch is a C++ keyword.
    t["switch"] = toggle;
    t["checkbox"] = checkbox;
}

}  // namespace artgen
