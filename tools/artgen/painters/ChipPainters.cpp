// Chips, coins, the pot, medals, daily-bonus stacks and the twelve gifts.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

void chip(cairo_t* cr, const Asset& a, const Fonts&) {
    paintChip(cr, a.width / 2.0, a.height / 2.0, a.width / 2.0 - 1.5,
              arg(a, 0) == "red" ? kRed : kGold);
}

// A side view of stacked chips, `count` high, for piles and bonus pictures.
void stack(cairo_t* cr, double cx, double bottom, double rx, int count, const Color& body) {
    const double ry = rx * 0.38, step = rx * 0.28;
    for (int i = 0; i < count; ++i) {
        double y = bottom - ry - i * step;
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, 1, ry / rx);
        cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_rectangle(cr, cx - rx, y, 2 * rx, step);
        setColor(cr, body.scaled(0.62));
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, y + step);
        cairo_scale(cr, 1, ry / rx);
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
        cairo_fill_preserve(cr);
        setColor(cr, kWhite.withAlpha(0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

void chipPile(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    stack(cr, w * 0.3, h - 2, w * 0.2, 4, kRed);
    stack(cr, w * 0.7, h - 2, w * 0.2, 3, kBlue);
    stack(cr, w * 0.5, h - 6, w * 0.2, 5, kGold);
}

void coinHolder(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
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
    fillRadial(cr, c, c, c, {1, 0.85, 0.35, 0.55}, {1, 0.85, 0.35, 0});
    cairo_arc(cr, c, c, c * 0.68, 0, 2 * M_PI);
    setColor(cr, kGold.withAlpha(0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void bigCoin(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c - 2, 0, 2 * M_PI);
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
    cairo_move_to(cr, w * 0.25, 0);
    cairo_line_to(cr, w * 0.5, h * 0.45);
    cairo_line_to(cr, w * 0.75, 0);
    setColor(cr, kRed);
    cairo_set_line_width(cr, w * 0.2);
    cairo_stroke(cr);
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
    if (today) {
        cairo_arc(cr, w / 2, h / 2, w / 2, 0, 2 * M_PI);
        fillRadial(cr, w / 2, h / 2, w / 2, {1, 0.95, 0.6, 0.7}, {1, 0.95, 0.6, 0});
    }
    const int cols = std::min(n, 3), rows = (n + 2) / 3;
    const double rx = w * (n > 3 ? 0.15 : 0.18);
    for (int i = 0; i < n; ++i) {
        int row = i / 3, col = i % 3, inRow = std::min(cols, n - row * 3);
        double cx = w / 2 + (col - (inRow - 1) / 2.0) * rx * 2.1;
        double bottom = h - 4 - (rows - 1 - row) * h * 0.3;
        Color body = tones[i % 6];
        stack(cr, cx, bottom, rx, 3 + n, today ? body : body.scaled(0.6));
    }
}

void gift(cairo_t* cr, const Asset& a, const Fonts&) {
    const double s = a.width;
    const int n = a.index ? a.index : std::atoi(arg(a, 0, "1").c_str());
    cairo_save(cr);
    cairo_scale(cr, s / 56.0, s / 56.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch ((n - 1) % 12) {
        case 0:  // a rose
            cairo_move_to(cr, 28, 30);
            cairo_line_to(cr, 28, 52);
            setColor(cr, hex(0x1f7a3a));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            for (int i = 0; i < 5; ++i) {
                double ang = i * 2 * M_PI / 5;
                cairo_arc(cr, 28 + 8 * std::cos(ang), 20 + 8 * std::sin(ang), 8, 0, 2 * M_PI);
            }
            setColor(cr, hex(0xd01a3a));
            cairo_fill(cr);
            cairo_arc(cr, 28, 20, 6, 0, 2 * M_PI);
            setColor(cr, hex(0x8a0a20));
            cairo_fill(cr);
            break;
        case 1:  // a heart
            paintSuit(cr, 'L', 28, 28, 50, hex(0xe0205a));
            break;
        case 2:  // a wrapped box
            cairo_rectangle(cr, 8, 22, 40, 30);
            setColor(cr, kBlue);
            cairo_fill(cr);
            cairo_rectangle(cr, 5, 15, 46, 9);
            setColor(cr, hex(0x2a6ac6));
            cairo_fill(cr);
            cairo_rectangle(cr, 24, 15, 8, 37);
            setColor(cr, kGold);
            cairo_fill(cr);
            cairo_arc(cr, 21, 11, 6, 0, 2 * M_PI);
            cairo_arc(cr, 35, 11, 6, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 3:  // a cake with a candle
            cairo_rectangle(cr, 8, 30, 40, 20);
            setColor(cr, hex(0xf2a0c0));
            cairo_fill(cr);
            cairo_rectangle(cr, 8, 28, 40, 6);
            setColor(cr, kCream);
            cairo_fill(cr);
            cairo_rectangle(cr, 26, 14, 4, 14);
            setColor(cr, kBlue);
            cairo_fill(cr);
            cairo_arc(cr, 28, 10, 4, 0, 2 * M_PI);
            setColor(cr, hex(0xffa020));
            cairo_fill(cr);
            break;
        case 4:  // a diamond ring
            cairo_arc(cr, 28, 36, 14, 0, 2 * M_PI);
            setColor(cr, kGold);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            paintSuit(cr, 'C', 28, 16, 22, hex(0x8ad8ff));
            break;
        case 5:  // a cocktail
            cairo_move_to(cr, 8, 10);
            cairo_line_to(cr, 48, 10);
            cairo_line_to(cr, 28, 32);
            cairo_close_path(cr);
            setColor(cr, hex(0xff5a8a));
            cairo_fill(cr);
            cairo_move_to(cr, 28, 32);
            cairo_line_to(cr, 28, 48);
            cairo_move_to(cr, 18, 50);
            cairo_line_to(cr, 38, 50);
            setColor(cr, hex(0xdddddd));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_arc(cr, 40, 10, 5, 0, 2 * M_PI);
            setColor(cr, hex(0x3ac050));
            cairo_fill(cr);
            break;
        case 6:  // a bunch of gold coins, the default gift
            paintChip(cr, 20, 34, 14, kGold);
            paintChip(cr, 36, 36, 14, kGold);
            paintChip(cr, 28, 20, 14, kGold);
            break;
        case 7:  // a trophy cup
            cairo_move_to(cr, 14, 8);
            cairo_line_to(cr, 42, 8);
            cairo_curve_to(cr, 42, 30, 34, 34, 28, 34);
            cairo_curve_to(cr, 22, 34, 14, 30, 14, 8);
            setColor(cr, kGold);
            cairo_fill(cr);
            cairo_rectangle(cr, 25, 33, 6, 10);
            cairo_rectangle(cr, 16, 42, 24, 8);
            cairo_fill(cr);
            break;
        case 8:  // a star
            starPath(cr, 28, 30, 26, 11, 5);
            setColor(cr, hex(0xffd23a));
            cairo_fill(cr);
            break;
        case 9:  // a balloon
            cairo_move_to(cr, 28, 40);
            cairo_curve_to(cr, 24, 46, 32, 48, 28, 54);
            setColor(cr, hex(0xcccccc));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 28, 22);
            cairo_scale(cr, 1, 1.2);
            cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, hex(0x9a3ad0));
            cairo_fill(cr);
            break;
        case 10:  // a cup of tea
            roundedRect(cr, 10, 22, 30, 26, 6);
            setColor(cr, kCream);
            cairo_fill(cr);
            cairo_arc(cr, 42, 34, 7, -M_PI / 2, M_PI / 2);
            setColor(cr, kCream);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            cairo_move_to(cr, 18, 16);
            cairo_curve_to(cr, 14, 10, 22, 8, 18, 2);
            cairo_move_to(cr, 30, 16);
            cairo_curve_to(cr, 26, 10, 34, 8, 30, 2);
            setColor(cr, hex(0xbbbbbb));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            break;
        default:  // a four-leaf clover
            for (int i = 0; i < 4; ++i) {
                double ang = i * M_PI / 2 + M_PI / 4;
                paintSuit(cr, 'L', 28 + 10 * std::cos(ang), 24 + 10 * std::sin(ang), 20,
                          hex(0x2aa04a));
            }
            cairo_move_to(cr, 28, 26);
            cairo_curve_to(cr, 30, 40, 36, 46, 40, 52);
            setColor(cr, hex(0x1f7a3a));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

// A casino chip seen from above: edge spots, an inner ring and a rupee sign.
void paintChip(cairo_t* cr, double cx, double cy, double r, const Color& body) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.6, body.scaled(1.2), body.scaled(0.6), true);
    setColor(cr, body.scaled(0.45));
    cairo_set_line_width(cr, std::max(1.0, r * 0.06));
    cairo_stroke(cr);
    setColor(cr, kWhite.withAlpha(0.9));
    for (int i = 0; i < 6; ++i) {
        double a0 = i * M_PI / 3 - 0.22, a1 = i * M_PI / 3 + 0.22;
        cairo_arc(cr, cx, cy, r * 0.86, a0, a1);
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
    t["gift"] = gift;
}

}  // namespace artgen
