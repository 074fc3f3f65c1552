// Full-screen backgrounds, the tables and the logos.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Declared early because the login background draws the logo before its definition below.
void paintGameLogo(cairo_t* cr, const Fonts& fonts, double w, double h);

// A soft repeating damask behind everything, lit from the middle.
void background(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    const std::string kind = arg(a, 0, "green");
    Color inner = hex(0x1a8a48), outer = hex(0x02200e);
    if (kind == "red") inner = hex(0x9a1e28), outer = hex(0x1e0305);
    if (kind == "mode") inner = hex(0x7a1420), outer = hex(0x12020a);
    cairo_rectangle(cr, 0, 0, w, h);
    fillRadial(cr, w / 2, h * 0.45, w * 0.7, inner, outer);
    setColor(cr, {1, 0.85, 0.4, 0.045});
    // The stars are laid out in staggered rows 60 apart, with every second row moved by 30 and one
    // extra step past the right and bottom edges.
    for (double y = 0; y < h + 60; y += 60)
        for (double x = (static_cast<int>(y / 60) % 2) * 30.0; x < w + 60; x += 60) {
            starPath(cr, x, y, 16, 5, 4);
            cairo_fill(cr);
        }
    // What follows uses fixed pixel positions, so unlike the backdrop it does not scale with the
    // asset.
    if (kind != "mode") return;
    // The login screen: a big fan of cards and chips on the left, the buttons go right.
    const char suits[] = {'K', 'L', 'F'};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 330, 520);
        // The cards turn about a point 70 below their lower edge, which spreads them like a hand:
        // about 18 degrees left, upright, then 18 degrees right. Saving and restoring for each
        // card keeps the turns from adding up.
        cairo_rotate(cr, (i - 1) * 0.32);
        roundedRect(cr, -95, -330, 190, 260, 16);
        setColor(cr, kCream);
        cairo_fill_preserve(cr);
        setColor(cr, kGold);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        const Color ink = suits[i] == 'L' ? hex(0xc8102e) : kInk;
        paintSuit(cr, suits[i], 0, -200, 110, ink);
        TextStyle index{fonts.bold, 40, ink};
        drawText(cr, "A", -64, -298, 40, index);
        paintSuit(cr, suits[i], -64, -262, 26, ink);
        cairo_restore(cr);
    }
    paintChip(cr, 170, 600, 60, kRed);
    paintChip(cr, 300, 640, 55, kGold);
    paintChip(cr, 450, 610, 50, kBlue);
    // The login buttons stand at x 940 below the middle; the name sits above them.
    cairo_save(cr);
    // The logo box is 520 wide, so moving half of that left of 940 centres it over the buttons.
    cairo_translate(cr, 940 - 260, 110);
    paintGameLogo(cr, fonts, 520, 200);
    cairo_restore(cr);
}

// An oval table: wooden rail with a gold inlay around the felt; numbers vary the felt.
void table(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    const Color felts[] = {hex(0x12804a), hex(0x1f5aa6), hex(0x9a1e28), hex(0x5a2a7a),
                           hex(0x0f6a6a)};
    // The index counts from 1, and after five felts the colours start again: 1 and 6 are both
    // green.
    const Color felt = felts[(a.index - 1) % 5];
    auto oval = [&](double inset) {
        // Inset plus radius is always half the height, so the ovals share the centres of their
        // round ends and keep an even distance from one another. The shape needs a width no
        // smaller than the height.
        double r = (h - 2 * inset) / 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, inset + r, h / 2, r, M_PI / 2, 3 * M_PI / 2);
        cairo_arc(cr, w - inset - r, h / 2, r, -M_PI / 2, M_PI / 2);
        cairo_close_path(cr);
    };
    // The layers go from the outside in. The wood fills the whole oval, and the felt laid over it
    // from 30 inward leaves the rail, with the gold line at 22 lying on the wood.
    oval(2);
    fillVertical(cr, 0, h, hex(0x6a3a1a), hex(0x2a1206));
    oval(22);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    oval(30);
    fillRadial(cr, w / 2, h / 2, w * 0.55, felt.scaled(1.3), felt.scaled(0.55));
    oval(60);
    setColor(cr, {1, 0.9, 0.6, 0.25});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The game's mark: three fanned cards behind the name, a ribbon under it, in a w x h box.
void paintGameLogo(cairo_t* cr, const Fonts& fonts, double w, double h) {
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The cards share a turning point at the height of the name, so their lower parts fan out
        // behind it. All card sizes come from h, which keeps their proportions in a wide box.
        cairo_translate(cr, w / 2, h * 0.62);
        cairo_rotate(cr, (i - 1) * 0.35);
        roundedRect(cr, -h * 0.17, -h * 0.6, h * 0.34, h * 0.46, h * 0.04);
        setColor(cr, kCream);
        cairo_fill_preserve(cr);
        setColor(cr, kGoldDark);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The middle card alone is dark, so the order of the letters and the colour test must
        // change together.
        paintSuit(cr, "LKC"[i], 0, -h * 0.4, h * 0.17, i == 1 ? kInk : hex(0xc8102e));
        cairo_restore(cr);
    }
    TextStyle title{fonts.title, h * 0.42, kGoldLight, kRedDark, h * 0.025, true};
    // The name comes after the cards in order to lie over them, and the ribbon follows below it.
    drawText(cr, "ZARNOVI", w / 2, h * 0.62, w - 20, title);
    roundedRect(cr, w * 0.22, h * 0.8, w * 0.56, h * 0.17, h * 0.08);
    fillVertical(cr, h * 0.8, h * 0.97, kRed, kRedDark, true);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle sub{fonts.bold, h * 0.1, kGoldLight};
    // The text sits at 0.885 of the height, halfway between the ribbon's edges at 0.8 and 0.97.
    drawText(cr, "THREE CARD CASINO", w / 2, h * 0.885, w * 0.5, sub);
}

void gameLogo(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    paintGameLogo(cr, fonts, a.width, a.height);
}

void studioLogo(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    // The emblem takes the square of side h at the left, and both lines of text are centred in the
    // rest. At 600 by 200 the middle of that part is at 400, with 380 for the name and 360 for the
    // line below.
    cairo_arc(cr, h * 0.5, h / 2, h * 0.36, 0, 2 * M_PI);
    fillRadial(cr, h * 0.45, h * 0.45, h * 0.4, kGoldLight, kGoldDark);
    paintSuit(cr, 'K', h * 0.5, h / 2, h * 0.4, kRedDark);
    TextStyle name{fonts.title, h * 0.26, kGoldLight, kRedDark, 2};
    drawText(cr, arg(a, 0), (h + w) / 2, h * 0.42, w - h - 20, name);
    TextStyle sub{fonts.bold, h * 0.11, kWhite};
    drawText(cr, arg(a, 1), (h + w) / 2, h * 0.68, w - h - 40, sub);
}

}  // namespace

void addScenePainters(PainterTable& t) {
    t["background"] = background;
    t["table"] = table;
    t["gamelogo"] = gameLogo;
    t["studiologo"] = studioLogo;
}

}  // namespace artgen
