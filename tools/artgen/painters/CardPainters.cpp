// Card faces, backs, corner indexes, suit marks and court pictures.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Draws playing cards and the marks on them, taking most measurements from the asset's width and
// height. The painters share one signature so that addCardPainters can store them in the table by
// name, and an asset's first argument or its index selects the variant. The full-card painters
// start from cardBody and add their own layers on top. Suit outlines come from paintSuit, which
// takes a one-letter code: K is a spade, L a heart, C a diamond, and other letters give a club. A
// plain cairo fill or stroke uses up the current path, so the order of calls matters throughout.
const Color kCardRed = hex(0xc8102e);

// Maps a suit name to the letter paintSuit expects. A name that is not one of the three tested,
// including an empty one, ends up as a diamond.
char suitLetter(const std::string& name) {
    if (name == "spade") return 'K';
    if (name == "club") return 'F';
    if (name == "heart") return 'L';
    return 'C';
}

void cardBody(cairo_t* cr, double w, double h) {
    const double r = w * 0.09;
    // The 1.5 inset leaves room for the outline: half of the 1.5 stroke falls outside the path, so
    // 0.75 stays clear at each edge.
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, r);
    // The stroke below reuses this same outline, so the path has to outlast the fill.
    fillVertical(cr, 0, h, kWhite, hex(0xf3ece0), true);
    setColor(cr, hex(0x8a7a5a));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void cardFace(cairo_t* cr, const Asset& a, const Fonts&) {
    cardBody(cr, a.width, a.height);
}

void cardBack(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    cardBody(cr, w, h);
    roundedRect(cr, 7, 7, w - 14, h - 14, 8);
    fillVertical(cr, 7, h - 7, kRed, kRedDark, true);
    cairo_save(cr);
    // The clip takes over the panel outline left by the fill and confines the lattice to it. Clips
    // can only shrink, so the save and restore around it are what lift it again.
    cairo_clip(cr);
    setColor(cr, kGold.withAlpha(0.35));
    cairo_set_line_width(cr, 1.2);
    // Each step adds one line leaning each way, 45 degrees steep because it moves h sideways over
    // a height of h. Starting at -h lets the slanted lines reach the lower left corner. With w 100
    // and h 140, d runs from -140 to 230, giving 38 pairs.
    for (double d = -h; d < w + h; d += 10) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d + h, 0);
        cairo_line_to(cr, d, h);
    }
    // One stroke for the whole lattice keeps the translucent gold even; stroking line by line
    // would darken the crossings.
    cairo_stroke(cr);
    cairo_restore(cr);
    // The path was used up by the clip, so the panel is traced again. This border comes after the
    // restore because the clip would cut off the outer half of its stroke.
    roundedRect(cr, 7, 7, w - 14, h - 14, 8);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A gold medallion with a spade in the middle.
    cairo_arc(cr, w / 2, h / 2, w * 0.24, 0, 2 * M_PI);
    fillRadial(cr, w / 2, h / 2, w * 0.24, kGoldLight, kGoldDark, true);
    setColor(cr, kRedDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    paintSuit(cr, 'K', w / 2, h / 2, w * 0.26, kRedDark);
}

// Jack to ace are 11 to 14, so the ace ranks high; other values are printed as plain digits.
std::string rankText(int value) {
    switch (value) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(value);
    }
}

// The corner index. "10" is squeezed sideways so every index has the same height.
void rank(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    const Color c = arg(a, 0) == "red" ? kCardRed : kInk;
    const std::string text = rankText(a.index);
    cairo_save(cr);
    if (text.size() > 1) {
        // Moving the centre line to the origin before scaling, and back afterwards, squeezes the
        // text about the middle of the asset instead of pulling it to the left.
        cairo_translate(cr, w / 2, 0);
        cairo_scale(cr, 0.72, 1);
        cairo_translate(cr, -w / 2, 0);
    }
    TextStyle style{fonts.bold, h * 0.95, c};
    // The width is given in squeezed units: 1.35 w times 0.72 is about 0.97 w on the picture, so
    // "10" still has nearly the full width.
    drawText(cr, text, w / 2, h / 2, text.size() > 1 ? w * 1.35 : w, style);
    cairo_restore(cr);
}

void suit(cairo_t* cr, const Asset& a, const Fonts&) {
    const char s = suitLetter(arg(a, 0));
    const Color c = (s == 'L' || s == 'C') ? kCardRed : kInk;
    paintSuit(cr, s, a.width / 2.0, a.height / 2.0, a.width * 0.92, c);
}

// A court figure: a framed bust with the headwear that tells the rank.
void court(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    const std::string who = arg(a, 0);
    // The robe colour is used again for the corner letter at the end, so the two match.
    const Color robe = who == "queen" ? kCardRed : who == "king" ? hex(0x1f3f8f) : hex(0x1f7a3a);
    roundedRect(cr, 2, 2, w - 4, h - 4, 6);
    setColor(cr, hex(0xfdf3d8));
    cairo_fill_preserve(cr);
    setColor(cr, kGoldDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Robe with a gold collar.
    cairo_move_to(cr, 6, h - 4);
    // Both control points sit at 0.6 h, but the curve does not reach them: with h 100 the
    // shoulders peak at y 69.
    cairo_curve_to(cr, 8, h * 0.6, w - 8, h * 0.6, w - 6, h - 4);
    cairo_close_path(cr);
    setColor(cr, robe);
    cairo_fill(cr);
    cairo_move_to(cr, w * 0.3, h * 0.66);
    cairo_line_to(cr, w / 2, h * 0.8);
    cairo_line_to(cr, w * 0.7, h * 0.66);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Head.
    const double hx = w / 2, hy = h * 0.45, hr = w * 0.2;
    cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
    setColor(cr, hex(0xf0c8a0));
    cairo_fill(cr);
    setColor(cr, kInk);
    cairo_arc(cr, hx - hr * 0.38, hy - hr * 0.1, 1.6, 0, 2 * M_PI);
    // Cairo joins this circle to the first with a straight line, but both eyes start at the same
    // height, so the joint encloses no area and a single fill gives two clean dots.
    cairo_arc(cr, hx + hr * 0.38, hy - hr * 0.1, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
    // Y grows downwards, so angles between 0 and pi lie below the centre and the arc curves as a
    // smile.
    cairo_arc(cr, hx, hy + hr * 0.2, hr * 0.4, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    if (who == "king") {  // beard and crown
        cairo_arc(cr, hx, hy + hr * 0.55, hr * 0.7, 0, M_PI);
        setColor(cr, hex(0x7a4a1a));
        cairo_fill(cr);
    }
    if (who == "queen") {  // long hair
        // Runs over the top of the head from just below one ear to just below the other, since 0.9
        // pi and 2.1 pi both lie slightly under the centre line.
        cairo_arc(cr, hx, hy, hr * 1.15, M_PI * 0.9, M_PI * 2.1);
        setColor(cr, hex(0x5a2a0a));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // Base line for the headwear, a little below the crown of the head so that hat and head
    // overlap. With w 70 and h 100, hr is 14, hy is 45 and top is 33.8.
    const double top = hy - hr * 0.8;
    if (who == "jack") {  // a cap with a feather
        cairo_arc(cr, hx, top + 2, hr * 1.05, M_PI, 2 * M_PI);
        setColor(cr, kCardRed);
        cairo_fill(cr);
        cairo_move_to(cr, hx + hr * 0.6, top - 2);
        cairo_curve_to(cr, hx + hr * 1.6, top - 14, hx + hr * 1.8, top - 4, hx + hr * 1.9,
                       top - 16);
        setColor(cr, kGoldDark);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    } else {
        // Half width and height of the crown. The king's is wider than the queen's, and the middle
        // spike rises a tenth above the outer two.
        const double cw = hr * (who == "king" ? 1.1 : 0.85), ch = hr * 0.9;
        cairo_move_to(cr, hx - cw, top + 2);
        cairo_line_to(cr, hx - cw, top - ch);
        cairo_line_to(cr, hx - cw / 2, top - ch * 0.45);
        cairo_line_to(cr, hx, top - ch * 1.1);
        cairo_line_to(cr, hx + cw / 2, top - ch * 0.45);
        cairo_line_to(cr, hx + cw, top - ch);
        cairo_line_to(cr, hx + cw, top + 2);
        cairo_close_path(cr);
        fillVertical(cr, top - ch, top, kGoldLight, kGoldDark);
    }
    TextStyle letter{fonts.title, 18, robe};
    drawText(cr, who == "jack" ? "J" : who == "queen" ? "Q" : "K", 10, 12, 14, letter);
}

// The lobby's tournament aces: whole cards drawn large.
void ace(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    // Index 1 gives the spade, 2 the heart, 3 the club, and 4 starts over with the spade. Diamonds
    // are not in the cycle, so the heart is the one suit that needs red.
    const char s = "KLF"[(a.index + 2) % 3];
    const Color c = s == 'L' ? kCardRed : kInk;
    cardBody(cr, w, h);
    TextStyle index{fonts.bold, 34, c};
    drawText(cr, "A", 24, 26, 30, index);
    paintSuit(cr, s, 24, 56, 22, c);
    cairo_save(cr);
    // Moving the origin to the far corner and turning by half a circle lets the same coordinates
    // draw the opposite index upside down: (24, 26) lands on (w - 24, h - 26).
    cairo_translate(cr, w, h);
    cairo_rotate(cr, M_PI);
    drawText(cr, "A", 24, 26, 30, index);
    paintSuit(cr, s, 24, 56, 22, c);
    cairo_restore(cr);
    paintSuit(cr, s, w / 2, h / 2, w * 0.55, c);
}

}  // namespace

void paintSuit(cairo_t* cr, char suit, double cx, double cy, double size, const Color& c) {
    // Outlines are written in half sizes around the origin. The diamond runs from -s to s, so size
    // 22 makes it 22 tall and about 17 wide.
    const double s = size / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The path is not part of what cairo_save stores, so leftovers from the caller must be dropped
    // here or they would be filled with the suit.
    cairo_new_path(cr);
    switch (suit) {
        case 'L':  // heart
            cairo_move_to(cr, 0, s * 0.9);
            cairo_curve_to(cr, -s * 1.3, -s * 0.05, -s * 0.75, -s * 1.05, 0, -s * 0.45);
            cairo_curve_to(cr, s * 0.75, -s * 1.05, s * 1.3, -s * 0.05, 0, s * 0.9);
            break;
        case 'C':  // diamond
            cairo_move_to(cr, 0, -s);
            cairo_curve_to(cr, s * 0.3, -s * 0.45, s * 0.55, -s * 0.2, s * 0.78, 0);
            cairo_curve_to(cr, s * 0.55, s * 0.2, s * 0.3, s * 0.45, 0, s);
            cairo_curve_to(cr, -s * 0.3, s * 0.45, -s * 0.55, s * 0.2, -s * 0.78, 0);
            cairo_curve_to(cr, -s * 0.55, -s * 0.2, -s * 0.3, -s * 0.45, 0, -s);
            break;
        case 'K':  // spade: an upturned heart on a flared stem
            cairo_move_to(cr, 0, -s * 0.95);
            cairo_curve_to(cr, -s * 1.25, -s * 0.05, -s * 0.8, s * 0.85, 0, s * 0.3);
            cairo_curve_to(cr, s * 0.8, s * 0.85, s * 1.25, -s * 0.05, 0, -s * 0.95);
            cairo_move_to(cr, 0, s * 0.2);
            cairo_curve_to(cr, s * 0.05, s * 0.6, s * 0.25, s * 0.85, s * 0.45, s * 0.95);
            cairo_line_to(cr, -s * 0.45, s * 0.95);
            cairo_curve_to(cr, -s * 0.25, s * 0.85, -s * 0.05, s * 0.6, 0, s * 0.2);
            break;
        default:  // club: three leaves and a stem
            cairo_arc(cr, 0, -s * 0.48, s * 0.42, 0, 2 * M_PI);
            // Without a new sub-path, cairo would draw a connecting line from the previous leaf to
            // this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, -s * 0.48, s * 0.12, s * 0.42, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, s * 0.48, s * 0.12, s * 0.42, 0, 2 * M_PI);
            cairo_move_to(cr, 0, -s * 0.1);
            cairo_curve_to(cr, s * 0.05, s * 0.5, s * 0.25, s * 0.85, s * 0.45, s * 0.95);
            cairo_line_to(cr, -s * 0.45, s * 0.95);
            cairo_curve_to(cr, -s * 0.25, s * 0.85, -s * 0.05, s * 0.5, 0, -s * 0.1);
            break;
    }
    // The club's leaves overlap one another and the stem, all traced in the same direction, so the
    // winding rule fills them solid where even-odd would leave holes. The restore gives the caller
    // its own rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

// These keys are the names the painters are found under; assigning to a key already in the table
// replaces its painter.
void addCardPainters(PainterTable& t) {
    t["cardface"] = cardFace;
    t["cardback"] = cardBack;
    t["rank"] = rank;
    t["suit"] = suit;
    t["court"] = court;
    t["ace"] = ace;
}

}  // namespace artgen
