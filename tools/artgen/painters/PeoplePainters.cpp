// Seat plates, avatars and their frames, the dealer, the celebrity and the empty chair.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// The lookups take the variant modulo 8, so the number of colours here and that divisor must
// change together. The same holds for skins and hair with 5 and shirts with 6.
const Color kBackdrops[] = {hex(0x2d6cb5), hex(0xb5452d), hex(0x2d9a5a), hex(0x7a3db5),
                            hex(0xc08a1e), hex(0x1f8a8a), hex(0xa02d6c), hex(0x4a5a6a)};
const Color kSkins[] = {hex(0xf2cfa8), hex(0xd9a57a), hex(0xb07a4f), hex(0x8a5a3a), hex(0xe8b890)};
const Color kHair[] = {hex(0x1a1a1a), hex(0x4a2a12), hex(0x7a4a1a), hex(0x2a1a0a), hex(0x9a9a9a)};
const Color kShirts[] = {hex(0xc8102e), hex(0x1f3f8f), hex(0x1f7a3a),
                         hex(0xe0a020), hex(0x5a2a7a), hex(0x2a2a2a)};

// Draws hair around a head with centre (cx, cy) and radius r. Since y grows downward, the angles
// from pi to two pi run over the top of the head.
void hairCap(cairo_t* cr, double cx, double cy, double r, int style, const Color& hair) {
    setColor(cr, hair);
    switch (style) {
        case 0:  // short
            // The arc stops a little short of a half circle at both ends, and closing it draws a
            // straight hairline across the forehead.
            cairo_arc(cr, cx, cy - r * 0.15, r * 1.05, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:  // long, falling past the shoulders
            // The arc goes round most of the head and leaves a gap at the bottom; the two lines
            // carry the hair down to 1.3 r below the centre.
            cairo_arc(cr, cx, cy, r * 1.15, M_PI * 0.85, M_PI * 2.15);
            cairo_line_to(cr, cx + r * 1.2, cy + r * 1.3);
            cairo_line_to(cr, cx - r * 1.2, cy + r * 1.3);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 2:  // bun on top
            cairo_arc(cr, cx, cy - r * 0.15, r * 1.05, M_PI * 1.05, M_PI * 1.95);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_arc(cr, cx, cy - r * 1.25, r * 0.42, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        default:  // a turban
            cairo_arc(cr, cx, cy - r * 0.3, r * 1.1, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            // The turban takes a shirt colour instead of the hair colour. paintFace brings only
            // style 3 here, so the index is 6 % 6, the first shirt.
            setColor(cr, kShirts[(style + 3) % 6].scaled(1.1));
            cairo_fill(cr);
            break;
    }
}

}  // namespace

// Variant 0 is the grey placeholder; every other number gives a different person.
void paintFace(cairo_t* cr, int variant, double cx, double cy, double size) {
    // The head radius and the head centre, 0.08 of the size above cy, are repeated in celebrityArt
    // to place the glasses, so a change here must be made there too.
    const double r = size * 0.21;
    // The placeholder is a head and shoulders in one flat grey. It returns before any palette is
    // looked up, so 0 never gets skin, hair or a face.
    if (variant == 0) {
        setColor(cr, hex(0xc9c9c9));
        cairo_arc(cr, cx, cy - size * 0.08, r * 1.05, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy + size * 0.5, size * 0.38, M_PI, 2 * M_PI);
        cairo_fill(cr);
        return;
    }
    // Different steps through the two palettes keep neighbours apart: variant 1 takes skin 3 and
    // hair 3, variant 2 takes skin 1 and hair 0. The variant must not be negative, because the
    // remainder would be negative too and is used as an index.
    const Color skin = kSkins[(variant * 3) % 5], hair = kHair[(variant * 2 + 1) % 5];
    // The added quarter shifts the styles by one after each group of four, so they do not stay
    // tied to the variant modulo 4: 3 gives style 3, 4 gives 1 and 7 gives 0.
    const int style = (variant + variant / 4) % 4;
    const double hy = cy - size * 0.08;
    // Long hair goes down first so that the shirt, neck and face cover its middle. The other
    // styles sit on the forehead and wait until the head is painted.
    if (style == 1) hairCap(cr, cx, hy, r, style, hair);
    cairo_arc(cr, cx, cy + size * 0.52, size * 0.4, M_PI, 2 * M_PI);
    setColor(cr, kShirts[variant % 6]);
    cairo_fill(cr);
    // The neck reaches up behind the head and down over the shirt. Its slightly darker skin sets
    // off the chin.
    cairo_rectangle(cr, cx - r * 0.35, hy + r * 0.8, r * 0.7, r * 0.6);
    setColor(cr, skin.scaled(0.92));
    cairo_fill(cr);
    cairo_arc(cr, cx, hy, r, 0, 2 * M_PI);
    setColor(cr, skin);
    cairo_fill(cr);
    if (style != 1) hairCap(cr, cx, hy, r, style, hair);
    // Eyes, brows and a smile; glasses or a moustache on some.
    setColor(cr, kInk);
    cairo_arc(cr, cx - r * 0.38, hy + r * 0.05, r * 0.11, 0, 2 * M_PI);
    cairo_arc(cr, cx + r * 0.38, hy + r * 0.05, r * 0.11, 0, 2 * M_PI);
    // The two eyes share one path. The line cairo draws between them encloses no area, so it does
    // not show in a fill.
    cairo_fill(cr);
    // Small faces keep lines at least one pixel wide. The glasses below use this width and the ink
    // colour as well.
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_arc(cr, cx, hy + r * 0.3, r * 0.38, 0.2 * M_PI, 0.8 * M_PI);
    cairo_stroke(cr);
    // Glasses win when both tests hold: variants 2, 5 and 8 have them, 1 and 6 get a moustache,
    // and 11 gets glasses only.
    if (variant % 3 == 2) {
        cairo_arc(cr, cx - r * 0.38, hy + r * 0.05, r * 0.27, 0, 2 * M_PI);
        // Without a new sub-path the stroke would also draw a line from the first lens across to
        // the far side of the second.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.38, hy + r * 0.05, r * 0.27, 0, 2 * M_PI);
        cairo_move_to(cr, cx - r * 0.11, hy + r * 0.05);
        cairo_line_to(cr, cx + r * 0.11, hy + r * 0.05);
        cairo_stroke(cr);
    } else if (variant % 5 == 1) {
        cairo_move_to(cr, cx - r * 0.35, hy + r * 0.42);
        cairo_curve_to(cr, cx - r * 0.1, hy + r * 0.28, cx + r * 0.1, hy + r * 0.28, cx + r * 0.35,
                       hy + r * 0.42);
        setColor(cr, hair);
        cairo_set_line_width(cr, r * 0.16);
        cairo_stroke(cr);
    }
}

namespace {

// Paints the face and its backdrop in a circle at the origin, so the caller moves the context to
// place it. The clip trims the shoulders to the circle and ends with the restore.
void avatarDisc(cairo_t* cr, double size, int variant) {
    const double c = size / 2;
    cairo_save(cr);
    cairo_arc(cr, c, c, c - 1, 0, 2 * M_PI);
    cairo_clip(cr);
    // The placeholder gets a grey backdrop. The first colour in the list therefore turns up only
    // at multiples of 8 above zero.
    const Color back = variant == 0 ? hex(0x5a5a5a) : kBackdrops[variant % 8];
    cairo_rectangle(cr, 0, 0, size, size);
    fillRadial(cr, c, c * 0.8, size * 0.75, back.scaled(1.25), back.scaled(0.55));
    paintFace(cr, variant, c, c, size);
    cairo_restore(cr);
}

int variantOf(const Asset& a) {
    // The argument is a starting number to which the index is added: "20" with index 3 gives 23. A
    // missing argument, or text with no leading number, counts as 0.
    return std::atoi(arg(a, 0, "0").c_str()) + a.index;
}

// The clip gives backdrop, face and star the same rounded corners, with nothing drawn outside
// them.
void avatar(cairo_t* cr, const Asset& a, const Fonts&) {
    // A rounded square: the whole picture is the photo, as an uploaded one would be.
    const double s = a.width;
    const int variant = variantOf(a);
    cairo_save(cr);
    roundedRect(cr, 0, 0, s, s, s * 0.14);
    cairo_clip(cr);
    const Color back = variant == 0 ? hex(0x5a5a5a) : kBackdrops[variant % 8];
    cairo_rectangle(cr, 0, 0, s, s);
    fillRadial(cr, s / 2, s * 0.4, s * 0.8, back.scaled(1.25), back.scaled(0.5));
    paintFace(cr, variant, s / 2, s / 2, s);
    if (variant == 7 || variant >= 20) {  // celebrities wear shades and a gold star
        setColor(cr, kInk);
        // These boxes depend on the layout in paintFace, which puts the eyes at about 0.42 and
        // 0.58 of the side across and 0.43 down. If the face moves, the shades must move with it.
        roundedRect(cr, s * 0.33, s * 0.37, s * 0.15, s * 0.08, 3);
        roundedRect(cr, s * 0.52, s * 0.37, s * 0.15, s * 0.08, 3);
        cairo_fill(cr);
        starPath(cr, s * 0.83, s * 0.17, s * 0.12, s * 0.05, 5);
        setColor(cr, kGold);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// The disc is drawn 12 smaller than the picture and moved in by 6, which leaves a margin for the
// ring. The restore undoes the move, so the ring is placed in picture coordinates again.
void avatarButton(cairo_t* cr, const Asset& a, const Fonts&) {
    const double s = a.width;
    cairo_save(cr);
    cairo_translate(cr, 6, 6);
    avatarDisc(cr, s - 12, a.index);
    cairo_restore(cr);
    cairo_arc(cr, s / 2, s / 2, s / 2 - 4, 0, 2 * M_PI);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void photoFrame(cairo_t* cr, const Asset& a, const Fonts&) {
    const double s = a.width;
    // The square and the rounded window share one path. The even-odd rule fills only what lies
    // between them, so the photo shows through the middle.
    cairo_rectangle(cr, 0, 0, s, s);
    roundedRect(cr, 7, 7, s - 14, s - 14, (s - 14) * 0.14);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillVertical(cr, 0, s, kGoldLight, kGoldDark);
    // The fill rule stays set on the context, so it goes back to the default before anything else
    // is filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, s, s);
    // The same trick with a larger rounded shape leaves only the four outer corners, and the clear
    // operator erases the gold there. The restore brings back both the operator and the fill rule.
    roundedRect(cr, 0, 0, s, s, s * 0.16);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // A thin dark line marks the edge of the window where the frame meets the photo.
    roundedRect(cr, 7, 7, s - 14, s - 14, (s - 14) * 0.14);
    setColor(cr, kRedDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Sits over the chosen avatar, so the middle stays clear: a glowing gold ring only.
void highlight(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    // The inner circle runs the opposite way, so under the winding rule the two cancel in the
    // middle and only a band 9 wide is filled.
    cairo_arc_negative(cr, c, c, c - 9, 2 * M_PI, 0);
    // The glow is strongest at the inner edge and gone at the outer one, so the ring has no hard
    // border outside.
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, c - 9, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.45, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.3, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, c, c, c - 7, 0, 2 * M_PI);
    setColor(cr, kGoldLight);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void seat(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    // The local seat differs only in its red tint and heavier rim; any other argument gives the
    // dark one.
    const bool local = arg(a, 0) == "local";
    roundedRect(cr, 3, 3, w - 6, h - 6, 18);
    fillVertical(cr, 0, h, local ? hex(0x5a0d13, 0.92) : hex(0x1a1a1a, 0.85),
                 local ? hex(0x2a0508, 0.92) : hex(0x050505, 0.85));
    paintGoldRim(cr, 1, 1, w - 2, h - 2, 18, local ? 4 : 3);
    // Name and amount strip along the bottom.
    roundedRect(cr, 10, h * 0.04 + h * 0.8, w - 20, h * 0.13, 8);
    setColor(cr, {0, 0, 0, 0.45});
    cairo_fill(cr);
}

void celebritySeat(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    roundedRect(cr, 3, 3, w - 6, h - 6, 20);
    fillVertical(cr, 0, h, hex(0x7a5210), hex(0x2a1a04));
    paintGoldRim(cr, 1, 1, w - 2, h - 2, 20, 5);
    cairo_save(cr);
    // The clip makes a rounded window for the portrait. The backdrop may then cover the whole seat
    // and the shoulders may run over without touching the gold border.
    roundedRect(cr, 14, 34, w - 28, h * 0.6, 14);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    fillRadial(cr, w / 2, h * 0.4, w * 0.7, hex(0xffe9a0), hex(0x9c6c12));
    // The celebrity is always variant 7, which has short hair and neither glasses nor a moustache.
    // The avatar painter gives shades to this same number.
    paintFace(cr, 7, w / 2, 34 + h * 0.33, h * 0.62);
    cairo_restore(cr);
    starPath(cr, w - 26, 26, 16, 7, 5);
    setColor(cr, kGoldLight);
    cairo_fill(cr);
    TextStyle label{fonts.title, 20, kGoldLight, kRedDark, 1.5};
    drawText(cr, "CELEBRITY", w / 2, h - 50, w - 40, label);
}

void chair(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    // The gradients use picture coordinates, not the box of each shape: the back shades from 0 to
    // 0.6 of the height, the seat over its own thickness.
    roundedRect(cr, w * 0.2, 4, w * 0.6, h * 0.55, 12);
    fillVertical(cr, 0, h * 0.6, hex(0xa8232d), kRedDark, true);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.1, h * 0.55, w * 0.8, h * 0.16, 6);
    fillVertical(cr, h * 0.55, h * 0.71, hex(0xc03a44), kRedDark);
    setColor(cr, kGoldDark);
    // The legs stand 0.18 in from either side. They begin slightly above the lower edge of the
    // seat, so no gap can show.
    for (double x : {w * 0.18, w * 0.74}) {
        cairo_rectangle(cr, x, h * 0.7, w * 0.08, h * 0.28);
        cairo_fill(cr);
    }
}

void dealer(cairo_t* cr, const Asset& a, const Fonts&) {
    const double s = a.width;
    cairo_arc(cr, s / 2, s / 2, s / 2 - 3, 0, 2 * M_PI);
    fillRadial(cr, s / 2, s * 0.4, s * 0.6, hex(0x3a7a4a), hex(0x0a2a14));
    // The figure is wider and lower than the disc, so it is clipped to the circle. The gold ring
    // comes after the restore so that the clip does not shave off its outer half.
    cairo_save(cr);
    cairo_arc(cr, s / 2, s / 2, s / 2 - 3, 0, 2 * M_PI);
    cairo_clip(cr);
    // White shirt, black waistcoat and a red bow tie.
    cairo_arc(cr, s / 2, s * 1.02, s * 0.42, M_PI, 2 * M_PI);
    setColor(cr, hex(0x151515));
    cairo_fill(cr);
    // The shirt front is a triangle left open, since a fill closes it by itself. It must follow
    // the waistcoat that it shows through.
    cairo_move_to(cr, s * 0.4, s * 0.62);
    cairo_line_to(cr, s / 2, s * 0.95);
    cairo_line_to(cr, s * 0.6, s * 0.62);
    setColor(cr, kWhite);
    cairo_fill(cr);
    // Both halves of the bow tie start from this one knot. Their size is in pixels, while the
    // position follows the picture.
    const double bx = s / 2, by = s * 0.67;
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx - 12, by - 7);
    cairo_line_to(cr, bx - 12, by + 7);
    cairo_close_path(cr);
    cairo_move_to(cr, bx, by);
    cairo_line_to(cr, bx + 12, by - 7);
    cairo_line_to(cr, bx + 12, by + 7);
    cairo_close_path(cr);
    setColor(cr, kRed);
    cairo_fill(cr);
    const double hx = s / 2, hy = s * 0.42, hr = s * 0.17;
    cairo_arc(cr, hx, hy, hr, 0, 2 * M_PI);
    setColor(cr, hex(0xe8b890));
    cairo_fill(cr);
    cairo_arc(cr, hx, hy - hr * 0.1, hr * 1.06, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    setColor(cr, hex(0x2a1a0a));
    cairo_fill(cr);
    setColor(cr, kInk);
    cairo_arc(cr, hx - hr * 0.38, hy + hr * 0.1, 2.2, 0, 2 * M_PI);
    cairo_arc(cr, hx + hr * 0.38, hy + hr * 0.1, 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, hx, hy + hr * 0.3, hr * 0.4, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_arc(cr, s / 2, s / 2, s / 2 - 3, 0, 2 * M_PI);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void crown(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height;
    // The outline goes up the left side, through three points and two dips, and down the right.
    // The middle point reaches nearly to the top and the outer two stop at a quarter of the
    // height.
    cairo_move_to(cr, 3, h - 6);
    cairo_line_to(cr, 2, h * 0.25);
    cairo_line_to(cr, w * 0.3, h * 0.55);
    cairo_line_to(cr, w / 2, 3);
    cairo_line_to(cr, w * 0.7, h * 0.55);
    cairo_line_to(cr, w - 2, h * 0.25);
    cairo_line_to(cr, w - 3, h - 6);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, kGoldLight, kGoldDark, true);
    setColor(cr, hex(0x5a3a06));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The band covers the bottom edge of the outline, and the three jewels sit above it, two of
    // them beneath the dips.
    cairo_rectangle(cr, 3, h - 9, w - 6, 6);
    setColor(cr, kGoldDark);
    cairo_fill(cr);
    for (double x : {w * 0.3, w / 2, w * 0.7}) {
        cairo_arc(cr, x, h - 15, 3, 0, 2 * M_PI);
        setColor(cr, kRed);
        cairo_fill(cr);
    }
}

void levelStar(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    starPath(cr, c, c + 1, c - 1, c * 0.52, 5);
    // The star outline is needed twice, first for this fill and then for the border.
    fillRadial(cr, c, c, c, kGoldLight, kGold, true);
    setColor(cr, kGoldDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The splash's celebrity: a spotlit figure in a gold arch.
void celebrityArt(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double w = a.width, h = a.height;
    // The beam is a triangle with its tip at the top centre. It fades out downward, so it has no
    // visible lower edge, and it comes first so that the figure stands in it.
    cairo_move_to(cr, w * 0.5, 0);
    cairo_line_to(cr, w * 0.05, h);
    cairo_line_to(cr, w * 0.95, h);
    cairo_close_path(cr);
    fillVertical(cr, 0, h, {1, 0.95, 0.7, 0.45}, {1, 0.9, 0.5, 0});
    const double size = h * 0.9, cx = w / 2, cy = h * 0.52;
    paintFace(cr, 7, cx, cy, size);
    // Star quality: dark glasses, a gold chain and sparkles around the head.
    const double r = size * 0.21, hy = cy - size * 0.08;
    setColor(cr, kInk);
    roundedRect(cr, cx - r * 0.75, hy - r * 0.12, r * 0.62, r * 0.34, 4);
    roundedRect(cr, cx + r * 0.13, hy - r * 0.12, r * 0.62, r * 0.34, 4);
    cairo_fill(cr);
    // The bridge is a little wider than the gap between the lenses, 0.3 against 0.26 of the
    // radius, so it overlaps both.
    cairo_rectangle(cr, cx - r * 0.15, hy - r * 0.02, r * 0.3, r * 0.07);
    cairo_fill(cr);
    cairo_arc(cr, cx, hy + r * 1.25, r * 0.75, 0.15 * M_PI, 0.85 * M_PI);
    setColor(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Each row holds the x and y as shares of the picture and the outer radius in pixels. The
    // inner radius is a fifth of that, which makes thin, sharp points.
    const double sparkles[4][3] = {
        {0.2, 0.25, 14}, {0.8, 0.2, 18}, {0.15, 0.6, 10}, {0.86, 0.55, 12}};
    for (const auto& sp : sparkles) {
        starPath(cr, w * sp[0], h * sp[1], sp[2], sp[2] * 0.2, 4);
        setColor(cr, kGoldLight);
        cairo_fill(cr);
    }
    TextStyle text{fonts.title, 30, kGoldLight, kRedDark, 2, true};
    drawText(cr, "PLAY WITH THE STARS", w / 2, h - 24, w - 20, text);
}

}  // namespace

void addPeoplePainters(PainterTable& t) {
    t["avatar"] = avatar;
    t["avatarbutton"] = avatarButton;
    t["photoframe"] = photoFrame;
    t["highlight"] = highlight;
    t["seat"] = seat;
    t["celebrityseat"] = celebritySeat;
    t["chair"] = chair;
    t["dealer"] = dealer;
    t["crown"] = crown;
    t["levelstar"] = levelStar;
    t["celebrityart"] = celebrityArt;
}

}  // namespace artgen
