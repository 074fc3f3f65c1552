// Buttons, play options and title ribbons, with their words baked in.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

struct Tone {
    Color top, bottom, text, outline;
};

Tone tone(const std::string& name) {
    if (name == "red") return {hex(0xd23a3a), hex(0x7a0f16), kWhite, hex(0x3d0508)};
    if (name == "gold") return {hex(0xffe08a), hex(0xc0841c), hex(0x3d1f00), hex(0xfff3c4, 0)};
    if (name == "blue") return {hex(0x4f8fe0), hex(0x143d7a), kWhite, hex(0x081d3d)};
    if (name == "facebook") return {hex(0x5b7fd4), hex(0x2a4a9a), kWhite, hex(0x13265a)};
    return {hex(0x46c85a), hex(0x13702a), kWhite, hex(0x063312)};
}

void button(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height, r = h / 2.2;
    const Tone t = tone(arg(a, 0, "green"));
    // Drop shadow, body, glossy top half, gold rim.
    roundedRect(cr, 3, 5, w - 6, h - 7, r);
    setColor(cr, {0, 0, 0, 0.35});
    cairo_fill(cr);
    roundedRect(cr, 3, 2, w - 6, h - 7, r);
    fillVertical(cr, 2, h - 5, t.top, t.bottom);
    roundedRect(cr, 8, 5, w - 16, (h - 7) * 0.42, r * 0.8);
    setColor(cr, {1, 1, 1, 0.22});
    cairo_fill(cr);
    paintGoldRim(cr, 2, 1, w - 4, h - 5, r, 3);
    if (arg(a, 0) == "facebook") {
        // A rounded square mark with a lower-case f, drawn, not a logo file.
        const double s = h * 0.56, x = h * 0.3, y = (h - 5 - s) / 2;
        roundedRect(cr, x, y, s, s, s * 0.2);
        setColor(cr, kWhite);
        cairo_fill(cr);
        TextStyle mark{fonts.bold, s * 0.95, hex(0x2a4a9a)};
        drawText(cr, "f", x + s * 0.55, y + s * 0.56, s, mark);
        TextStyle text{fonts.title, h * 0.36, t.text, t.outline, 1.5};
        drawText(cr, arg(a, 1), (x + s + w) / 2, (h - 5) / 2, w - x - s - 24, text);
        return;
    }
    TextStyle text{fonts.title, h * 0.46, t.text, t.outline, t.outline.a > 0 ? 1.5 : 0};
    drawText(cr, arg(a, 1), w / 2, (h - 5) / 2, w - 28, text);
}

// The lobby's large play tiles: a framed panel with a fan of cards and two lines of text.
// The top band stays clear: the tournament aces rise out of it and the top menu's icons
// overlap the tiles' upper corners.
void playOption(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height, top = 40;
    const Tone t = tone(arg(a, 0, "green"));
    roundedRect(cr, 6, top + 4, w - 12, h - top - 10, 30);
    fillVertical(cr, top, h, t.top, t.bottom);
    fillRadial(cr, w / 2, top + (h - top) * 0.3, w * 0.6, {1, 1, 1, 0.25}, {1, 1, 1, 0});
    paintGoldRim(cr, 4, top + 2, w - 8, h - top - 6, 30, 7);
    // Three fanned cards, the middle one face up, standing on the text band.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + (i - 1) * 36, h - 96);
        cairo_rotate(cr, (i - 1) * 0.28);
        roundedRect(cr, -32, -104, 64, 90, 8);
        setColor(cr, i == 1 ? kCream : kRed);
        cairo_fill_preserve(cr);
        setColor(cr, kGold);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        if (i == 1) {
            const std::string toneName = arg(a, 0, "green");
            const char suit = toneName == "red" ? 'L' : toneName == "blue" ? 'F' : 'K';
            paintSuit(cr, suit, 0, -59, 36, suit == 'L' ? hex(0xc8102e) : kInk);
        } else {
            roundedRect(cr, -25, -97, 50, 76, 5);
            setColor(cr, kGold.withAlpha(0.6));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    roundedRect(cr, 20, h - 98, w - 40, 80, 18);
    setColor(cr, {0, 0, 0, 0.35});
    cairo_fill(cr);
    TextStyle title{fonts.title, 44, kGoldLight, kRedDark, 2.5, true};
    drawText(cr, arg(a, 1), w / 2, h - 72, w - 60, title);
    TextStyle sub{fonts.bold, 20, kWhite};
    drawText(cr, arg(a, 2), w / 2, h - 36, w - 60, sub);
}

// A red ribbon with folded gold ends and the title in the display face.
void title(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height, fold = h * 0.35;
    for (int side = 0; side < 2; ++side) {
        double x0 = side ? w - fold * 1.6 : 0, dir = side ? 1 : -1;
        double xe = side ? w : 0;
        cairo_move_to(cr, x0 + (side ? 0 : fold * 1.6), h * 0.3);
        cairo_line_to(cr, xe, h * 0.3);
        cairo_line_to(cr, xe - dir * fold * 0.6, h * 0.6);
        cairo_line_to(cr, xe, h * 0.9);
        cairo_line_to(cr, x0 + (side ? 0 : fold * 1.6), h * 0.9);
        cairo_close_path(cr);
        setColor(cr, kRedDark);
        cairo_fill(cr);
    }
    roundedRect(cr, fold, 4, w - 2 * fold, h - 12, 12);
    fillVertical(cr, 4, h - 8, hex(0xc42a33), kRedDark);
    paintGoldRim(cr, fold - 1, 3, w - 2 * fold + 2, h - 10, 12, 4);
    TextStyle text{fonts.title, h * 0.56, kGoldLight, hex(0x3d0508), 2, true};
    drawText(cr, arg(a, 0), w / 2, h / 2 - 3, w - 2 * fold - 30, text);
}

// Plain gold lettering on a faint dark band.
void caption(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2);
    setColor(cr, {0, 0, 0, 0.55});
    cairo_fill(cr);
    TextStyle text{fonts.bold, h * 0.5, kGold, hex(0x000000), 1};
    drawText(cr, arg(a, 0), w / 2, h / 2, w - h * 0.6, text);
}

}  // namespace

void addButtonPainters(PainterTable& t) {
    t["button"] = button;
    t["playoption"] = playOption;
    t["title"] = title;
    t["caption"] = caption;
}

}  // namespace artgen
