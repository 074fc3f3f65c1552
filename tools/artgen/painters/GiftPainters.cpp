// The twelve gifts of the server's catalogue, in its order: rose, tea, cake, sweets, ice
// cream, drink, bouquet, teddy, watch, ring, car, crown. Drawn on a 56-point grid.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Draws small gift pictures with fixed coordinates on a 56 by 56 grid. Only gift is registered: it
// scales the grid to the asset, sets round line ends and picks a drawing by index. The drawings
// build a path and finish it with stroke or fill, which also empty the path so that the next arc
// starts without a connecting line. Shapes are layered from back to front, so moving a step
// changes what covers what. The drawings rely on gift to set up the scale before they run and to
// undo it afterwards.
void stroke(cairo_t* cr, const Color& c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fill(cairo_t* cr, const Color& c) {
    setColor(cr, c);
    cairo_fill(cr);
}

// Five petals of radius r sit at distance r from the centre, so the flower reaches 2 r: a call
// with r 8 covers 16 units each way. Leave that much room around x and y.
void rose(cairo_t* cr, double x, double y, double r, const Color& petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        // Keeps the petals as separate circles in one path; without it, lines would run from petal
        // to petal.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r, 0, 2 * M_PI);
    }
    fill(cr, petals);
    // The darker heart covers the point in the middle where all the petals meet.
    cairo_arc(cr, x, y, r * 0.75, 0, 2 * M_PI);
    fill(cr, petals.scaled(0.6));
}

void stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    stroke(cr, hex(0x1f7a3a), 3);
}

void tea(cairo_t* cr) {
    roundedRect(cr, 10, 22, 30, 26, 6);
    fill(cr, kCream);
    // The right half of a circle, open towards the cup, makes the handle.
    cairo_arc(cr, 42, 34, 7, -M_PI / 2, M_PI / 2);
    stroke(cr, kCream, 4);
    cairo_rectangle(cr, 12, 24, 26, 5);
    fill(cr, hex(0x8a4a1a));
    // Each wisp opens with its own move, so the two stay separate and share one stroke after the
    // loop.
    for (double x : {18.0, 30.0}) {
        cairo_move_to(cr, x, 16);
        cairo_curve_to(cr, x - 4, 10, x + 4, 8, x, 2);
    }
    stroke(cr, hex(0xbbbbbb), 2);
}

void cake(cairo_t* cr) {
    cairo_rectangle(cr, 8, 30, 40, 20);
    fill(cr, hex(0xf2a0c0));
    // The cream band starts above the sponge and overlaps its top edge, so it must come second.
    cairo_rectangle(cr, 8, 28, 40, 6);
    fill(cr, kCream);
    cairo_rectangle(cr, 26, 14, 4, 14);
    fill(cr, kBlue);
    // Centre 10 and radius 4 bring the flame down to 14, exactly where the candle begins.
    cairo_arc(cr, 28, 10, 4, 0, 2 * M_PI);
    fill(cr, hex(0xffa020));
}

void sweets(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 28, 44);
    // Flattens the circle to a plate 24 wide and 7.2 high from its centre. The scale is undone
    // before the fill, which does not affect points already in the path.
    cairo_scale(cr, 1, 0.3);
    cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
    cairo_restore(cr);
    fill(cr, hex(0xd8d8e0));
    // Drawing order as well as position: the ball at the front follows the two at the sides, and
    // the one on top comes last.
    const double balls[4][2] = {{18, 36}, {38, 36}, {28, 37}, {28, 24}};
    for (auto& b : balls) {
        cairo_arc(cr, b[0], b[1], 9, 0, 2 * M_PI);
        fillRadial(cr, b[0] - 3, b[1] - 3, 12, hex(0xffc04a), hex(0xd06a10));
    }
}

void iceCream(cairo_t* cr) {
    cairo_move_to(cr, 16, 28);
    cairo_line_to(cr, 40, 28);
    cairo_line_to(cr, 28, 54);
    cairo_close_path(cr);
    fill(cr, hex(0xd9a050));
    // The scoops reach down to 33 and so hide the straight upper edge of the cone at 28.
    cairo_arc(cr, 22, 24, 9, 0, 2 * M_PI);
    fill(cr, hex(0xf6b8d0));
    cairo_arc(cr, 34, 24, 9, 0, 2 * M_PI);
    fill(cr, hex(0xfff0c8));
    cairo_arc(cr, 28, 14, 9, 0, 2 * M_PI);
    fill(cr, hex(0x8a5030));
    cairo_arc(cr, 28, 5, 3, 0, 2 * M_PI);
    fill(cr, hex(0xc8102e));
}

void drink(cairo_t* cr) {
    cairo_move_to(cr, 8, 10);
    cairo_line_to(cr, 48, 10);
    cairo_line_to(cr, 28, 32);
    cairo_close_path(cr);
    fill(cr, hex(0xff5a8a));
    // Stem and foot are two separate pieces in one path, painted by the same stroke.
    cairo_move_to(cr, 28, 32);
    cairo_line_to(cr, 28, 48);
    cairo_move_to(cr, 18, 50);
    cairo_line_to(cr, 38, 50);
    stroke(cr, hex(0xdddddd), 3);
    cairo_arc(cr, 40, 10, 5, 0, 2 * M_PI);
    fill(cr, hex(0x3ac050));
}

void bouquet(cairo_t* cr) {
    // Stems first, then the wrapper over their lower ends, then the blossoms over their tops.
    stem(cr, 28, 30, 28, 48);
    stem(cr, 18, 24, 26, 46);
    stem(cr, 38, 24, 30, 46);
    cairo_move_to(cr, 18, 36);
    cairo_line_to(cr, 38, 36);
    cairo_line_to(cr, 32, 54);
    cairo_line_to(cr, 24, 54);
    cairo_close_path(cr);
    fill(cr, hex(0xf0e0ff));
    rose(cr, 16, 20, 5, hex(0xffd23a));
    rose(cr, 40, 20, 5, hex(0xff7ab0));
    rose(cr, 28, 14, 6, hex(0xd01a3a));
}

void teddy(cairo_t* cr) {
    const Color fur = hex(0xa8693a);
    cairo_arc(cr, 28, 42, 12, 0, 2 * M_PI);
    fill(cr, fur);
    // The ears come before the head, which covers their inner parts; the head in turn overlaps the
    // top of the body.
    for (double x : {16.0, 40.0}) {
        cairo_arc(cr, x, 12, 6, 0, 2 * M_PI);
        fill(cr, fur);
    }
    cairo_arc(cr, 28, 22, 13, 0, 2 * M_PI);
    fill(cr, fur);
    cairo_arc(cr, 28, 26, 6, 0, 2 * M_PI);
    fill(cr, hex(0xe8c090));
    cairo_arc(cr, 23, 19, 1.8, 0, 2 * M_PI);
    // Both eyes lie at the same height, so the line cairo adds between them has no area and does
    // not show in the fill.
    cairo_arc(cr, 33, 19, 1.8, 0, 2 * M_PI);
    fill(cr, kInk);
    cairo_arc(cr, 28, 25, 2, 0, 2 * M_PI);
    fill(cr, kInk);
    cairo_move_to(cr, 22, 34);
    cairo_line_to(cr, 34, 34);
    stroke(cr, hex(0xd01a3a), 3);
}

void watch(cairo_t* cr) {
    // The strap is a single piece running behind the case, which hides its middle.
    roundedRect(cr, 21, 2, 14, 52, 5);
    fill(cr, hex(0x5a3a1a));
    cairo_arc(cr, 28, 28, 15, 0, 2 * M_PI);
    fill(cr, kGold);
    cairo_arc(cr, 28, 28, 12, 0, 2 * M_PI);
    fill(cr, kCream);
    // Each hand starts again from the centre, giving a long one pointing straight up and a shorter
    // one to the right.
    cairo_move_to(cr, 28, 28);
    cairo_line_to(cr, 28, 19);
    cairo_move_to(cr, 28, 28);
    cairo_line_to(cr, 34, 31);
    stroke(cr, kInk, 2);
}

void ring(cairo_t* cr) {
    cairo_arc(cr, 28, 36, 14, 0, 2 * M_PI);
    stroke(cr, kGold, 5);
    // The stone is the diamond suit outline. Centred at 16 with size 22 it spans 5 to 27 and
    // overlaps the top of the band, so it is drawn after it.
    paintSuit(cr, 'C', 28, 16, 22, hex(0x8ad8ff));
}

void car(cairo_t* cr) {
    roundedRect(cr, 4, 26, 48, 16, 6);
    fill(cr, hex(0xd01a2a));
    // The cabin reaches one unit into the body in the same red, which hides the seam between them.
    cairo_move_to(cr, 14, 27);
    cairo_line_to(cr, 20, 15);
    cairo_line_to(cr, 38, 15);
    cairo_line_to(cr, 44, 27);
    cairo_close_path(cr);
    fill(cr, hex(0xd01a2a));
    cairo_move_to(cr, 18, 26);
    cairo_line_to(cr, 22, 18);
    cairo_line_to(cr, 36, 18);
    cairo_line_to(cr, 40, 26);
    cairo_close_path(cr);
    fill(cr, hex(0xaee0ff));
    for (double x : {15.0, 41.0}) {
        cairo_arc(cr, x, 43, 6, 0, 2 * M_PI);
        fill(cr, kInk);
        cairo_arc(cr, x, 43, 2.5, 0, 2 * M_PI);
        fill(cr, hex(0xcccccc));
    }
}

void crown(cairo_t* cr) {
    cairo_move_to(cr, 6, 44);
    cairo_line_to(cr, 4, 14);
    cairo_line_to(cr, 17, 28);
    cairo_line_to(cr, 28, 8);
    cairo_line_to(cr, 39, 28);
    cairo_line_to(cr, 52, 14);
    cairo_line_to(cr, 50, 44);
    cairo_close_path(cr);
    // The gradient covers the height from the middle point at 8 down to the band at 44.
    fillVertical(cr, 8, 44, kGoldLight, kGoldDark);
    cairo_rectangle(cr, 6, 44, 44, 6);
    fill(cr, kGoldDark);
    for (double x : {17.0, 28.0, 39.0}) {
        cairo_arc(cr, x, 37, 3, 0, 2 * M_PI);
        fill(cr, hex(0xc8102e));
    }
}

void gift(cairo_t* cr, const Asset& a, const Fonts&) {
    cairo_save(cr);
    // Maps the 56-unit grid to the asset: at 112 pixels each unit becomes 2, line widths included.
    // An asset that is not square stretches the drawing.
    cairo_scale(cr, a.width / 56.0, a.height / 56.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Indexes count from 1. Anything below 1 is treated as 1, and 13 wraps round to the rose. The
    // case order fixes which index shows which gift, so new drawings must not be inserted in the
    // middle.
    switch ((std::max(a.index, 1) - 1) % 12) {
        case 0:
            stem(cr, 28, 30, 28, 52);
            rose(cr, 28, 20, 8, hex(0xd01a3a));
            break;
        case 1:
            tea(cr);
            break;
        case 2:
            cake(cr);
            break;
        case 3:
            sweets(cr);
            break;
        case 4:
            iceCream(cr);
            break;
        case 5:
            drink(cr);
            break;
        case 6:
            bouquet(cr);
            break;
        case 7:
            teddy(cr);
            break;
        case 8:
            watch(cr);
            break;
        case 9:
            ring(cr);
            break;
        case 10:
            car(cr);
            break;
        // Only 11 can arrive here, because the remainder is always between 0 and 11.
        default:
            crown(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace

void addGiftPainters(PainterTable& t) {
    t["gift"] = gift;
}

}  // namespace artgen
