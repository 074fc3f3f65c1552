// Chips, coins, the pot, medals and the daily-bonus stacks.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Draws chips, coins and medals, either from above or as stacks seen from the side. Top views of
// chips go through paintChip, which takes a centre, a radius and a body colour and derives its
// shades from that colour. Side views go through stack, which chipPile and dayChips call several
// times with back columns first, so that nearer ones cover them. The round painters take their
// centre from the width alone and so expect a square asset. The registered painters read the
// asset's size, first argument or index, while the two helpers know nothing of assets.
void chip(cairo_t* cr, const Asset& a, const Fonts&) {
    paintChip(cr, a.width / 2.0, a.height / 2.0, a.width / 2.0 - 1.5,
              arg(a, 0) == "red" ? kRed : kGold);
}

// A side view of stacked chips, `count` high, for piles and bonus pictures.
void stack(cairo_t* cr, double cx, double bottom, double rx, int count, const Color& body) {
    // Both the flattening and the chip thickness follow the radius: rx 20 gives faces 7.6 high
    // from centre to edge and chips 5.6 apart.
    const double ry = rx * 0.38, step = rx * 0.28;
    // Works from the bottom chip up, so each new chip hides the face of the one beneath and leaves
    // its side showing. A count of zero draws nothing.
    for (int i = 0; i < count; ++i) {
        double y = bottom - ry - i * step;
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        // Flattens a circle into an ellipse. Cairo transforms points as they are added, so the
        // matrix can be restored before painting, and the rim stroke further down keeps an even
        // width.
        cairo_scale(cr, 1, ry / rx);
        cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_rectangle(cr, cx - rx, y, 2 * rx, step);
        setColor(cr, body.scaled(0.62));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, y + step);
        cairo_scale(cr, 1, ry / rx);
        // Only the lower half is needed here: it rounds off the front of the side band below the
        // rectangle.
        cairo_arc(cr, 0, 0, rx, 0, M_PI);
        cairo_restore(cr);
        setColor(cr, body.scaled(0.62));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, 1, ry / rx);
        cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, body);
        // The full-colour face goes on after the darker side and keeps its path for the white rim.
        cairo_fill_preserve(cr);
        setColor(cr, kWhite.withAlpha(0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void chipPile(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    // The red and blue columns just touch at the middle of the picture: 0.3 + 0.2 and 0.7 - 0.2
    // both give 0.5 of the width. The gold one is drawn last and stands in front of that joint.
    stack(cr, w * 0.3, h - 2, w * 0.2, 4, kRed);
    stack(cr, w * 0.7, h - 2, w * 0.2, 3, kBlue);
    stack(cr, w * 0.5, h - 6, w * 0.2, 5, kGold);
}

void coinHolder(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    // A radius of c - 2 with a stroke of 3 puts the outer edge of the rim at c - 0.5, just inside
    // the picture.
    cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
    fillRadial(cr, c, c, c, hex(0x3a0a0e), hex(0x120304), true);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    paintChip(cr, c, c, c * 0.62, kGold);
}

void halo(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    // Both stops share one colour and differ only in alpha, so the light fades out without
    // shifting in hue.
    fillRadial(cr, c, c, c, {1, 0.85, 0.35, 0.55}, {1, 0.85, 0.35, 0});
    cairo_arc(cr, c, c, c * 0.68, 0, 2 * M_PI);
    setColor(cr, kGold.withAlpha(0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void bigCoin(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
    // The gradient centre lies up and to the left of the coin's centre, which makes the light seem
    // to fall from there.
    fillRadial(cr, c * 0.8, c * 0.7, c * 1.3, kGoldLight, kGoldDark, true);
    setColor(cr, hex(0x6a4a08));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, c * 0.76, 0, 2 * M_PI);
    setColor(cr, hex(0x8a5e0c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    TextStyle sign{fonts.bold, c * 1.0, hex(0x7a4f08), kGoldLight, 1};
    drawText(cr, "\u20b9", c, c, c * 1.2, sign);
}

void giftSlot(cairo_t* cr, const Asset& a, const Fonts&) {
    const double s = a.width;
    roundedRect(cr, 3, 3, s - 6, s - 6, 12);
    setColor(cr, {0, 0, 0, 0.5});
    cairo_fill(cr);
    paintGoldRim(cr, 1, 1, s - 2, s - 2, 12, 3);
}

void medal(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    const std::string kind = arg(a, 0);
    Color light = kGoldLight, dark = kGoldDark;
    if (kind == "silver") light = hex(0xf4f6f8), dark = hex(0x7a808a);
    if (kind == "bronze") light = hex(0xf0b884), dark = hex(0x7a4318);
    // The ribbon is one thick V whose point reaches down behind the disc, so it must be drawn
    // before the disc.
    cairo_move_to(cr, w * 0.25, 0);
    cairo_line_to(cr, w * 0.5, h * 0.45);
    cairo_line_to(cr, w * 0.75, 0);
    setColor(cr, kRed);
    cairo_set_line_width(cr, w * 0.2);
    cairo_stroke(cr);
    // Places the disc 2 units above the bottom edge, leaving room for its outline. With w 60 and h
    // 80, r is 24 and cy is 54, so the disc ends at 78.
    const double r = w * 0.4, cy = h - r - 2;
    cairo_arc(cr, w / 2, cy, r, 0, 2 * M_PI);
    fillRadial(cr, w * 0.4, cy - r * 0.3, r * 1.4, light, dark, true);
    setColor(cr, dark.scaled(0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle num{fonts.title, r * 1.2, dark.scaled(0.6)};
    drawText(cr, kind == "gold" ? "1" : kind == "silver" ? "2" : "3", w / 2, cy, r, num);
}

// Day n of the bonus: n stacks of chips, bright for today, muted for other days.
void dayChips(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    const bool today = arg(a, 0) == "today";
    const int n = a.index;
    const Color tones[] = {kGold, kRed, kBlue, hex(0x16963a), hex(0x5a2a7a), kGold};
    // The glow goes first so that the stacks stand in front of it.
    if (today) {
        cairo_arc(cr, w / 2, h / 2, w / 2, 0, 2 * M_PI);
        fillRadial(cr, w / 2, h / 2, w / 2, {1, 0.95, 0.6, 0.7}, {1, 0.95, 0.6, 0});
    }
    // Up to three stacks per row, with the row count rounded up: 4 stacks make (4 + 2) / 3 = 2
    // rows.
    const int cols = std::min(n, 3), rows = (n + 2) / 3;
    const double rx = w * (n > 3 ? 0.14 : 0.15);
    for (int i = 0; i < n; ++i) {
        // The last row may be short. For n 4, row 1 holds min(3, 4 - 3) = 1 stack, and the next
        // line then puts it in the centre.
        int row = i / 3, col = i % 3, inRow = std::min(cols, n - row * 3);
        double cx = w / 2 + (col - (inRow - 1) / 2.0) * rx * 2.1;
        // Row 0 is the highest and is drawn first, so lower rows overlap it from the front. With n
        // 4 and h 100 the rows stand at 66 and 96.
        double bottom = h - 4 - (rows - 1 - row) * h * 0.3;
        Color body = tones[i % 6];
        // The stacks themselves also grow with the day: on day 5 each has 8 chips.
        stack(cr, cx, bottom, rx, 3 + n, today ? body : body.scaled(0.6));
    }
}

}  // namespace

// A casino chip seen from above: edge spots, an inner ring and a rupee sign.
void paintChip(cairo_t* cr, double cx, double cy, double r, const Color& body) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.6, body.scaled(1.2), body.scaled(0.6), true);
    setColor(cr, body.scaled(0.45));
    // The floor of 1 keeps the outline visible on small chips; the radius takes over from about
    // 17.
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
    setColor(cr, kWhite.withAlpha(0.9));
    for (int i = 0; i < 6; ++i) {
        // Six spots 60 degrees apart, each reaching 0.22 radians to either side, which is about 25
        // degrees in all.
        double a0 = i * M_PI / 3 - 0.22, a1 = i * M_PI / 3 + 0.22;
        cairo_arc(cr, cx, cy, r * 0.86, a0, a1);
        // Going back along the smaller radius in the opposite direction closes the shape into a
        // piece of a ring; the usual direction would sweep the long way round.
        cairo_arc_negative(cr, cx, cy, r * 0.66, a1, a0);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * M_PI);
    setColor(cr, body.scaled(0.8));
    cairo_fill_preserve(cr);
    setColor(cr, kWhite.withAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.0, r * 0.05));
    cairo_stroke(cr);
}

void addChipPainters(PainterTable& t) {
    t["chip"] = chip;
    t["chippile"] = chipPile;
    t["coinholder"] = coinHolder;
    t["halo"] = halo;
    t["bigcoin"] = bigCoin;
    t["giftslot"] = giftSlot;
    t["medal"] = medal;
    t["daychips"] = dayChips;
}

}  // namespace artgen
