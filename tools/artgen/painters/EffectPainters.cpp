// Glows, sparkles and the frames of the win and tip animations.
#include <cmath>

#include "Painters.h"

namespace artgen {
namespace {

using namespace palette;

// Draws light effects and the numbered frames of two animations. Most shapes are filled with
// radial gradients that fade towards the edge, so they blend into whatever lies behind. The static
// effects depend on the asset's size and argument, while winBurst and tipSparkle turn the 1-based
// index into a frame number from 0 and compute the positions from it. No state passes between
// frames, so they can be drawn in any order. The rays helper builds a fan of wedges for both glow
// and winBurst.
void rays(cairo_t* cr, double cx, double cy, double inner, double outer, int count, double turn,
          const Color& c) {
    for (int i = 0; i < count; ++i) {
        // Each wedge fills 45 percent of its share of the circle. With 16 rays the share is 22.5
        // degrees and the wedge about 10, so the gaps are slightly wider than the rays.
        double a = turn + i * 2 * M_PI / count, half = M_PI / count * 0.45;
        cairo_move_to(cr, cx + inner * std::cos(a), cy + inner * std::sin(a));
        cairo_line_to(cr, cx + outer * std::cos(a - half), cy + outer * std::sin(a - half));
        cairo_line_to(cr, cx + outer * std::cos(a + half), cy + outer * std::sin(a + half));
        cairo_close_path(cr);
    }
    // One gradient serves the whole fan: full strength at the tips on the inner circle,
    // transparent at the outer one.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(p);
}

void glow(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    cairo_arc(cr, c, c, c, 0, 2 * M_PI);
    fillRadial(cr, c, c, c, {1, 0.9, 0.5, 0.5}, {1, 0.8, 0.3, 0});
    rays(cr, c, c, c * 0.2, c, 16, 0, {1, 0.92, 0.6, 0.55});
}

void sparkle(cairo_t* cr, const Asset& a, const Fonts&) {
    const double c = a.width / 2.0;
    const bool big = arg(a, 0) == "big";
    cairo_arc(cr, c, c, c * 0.6, 0, 2 * M_PI);
    fillRadial(cr, c, c, c * 0.6, {1, 1, 0.9, 0.8}, {1, 0.9, 0.5, 0});
    starPath(cr, c, c, c, c * 0.12, 4);
    fillRadial(cr, c, c, c, kWhite, {1, 0.9, 0.5, 0.2});
    if (big) {
        // The extra star is shorter and turned by 45 degrees, so its points fall between the arms
        // of the first.
        starPath(cr, c, c, c * 0.6, c * 0.08, 4, M_PI / 4);
        fillRadial(cr, c, c, c * 0.6, kWhite, {1, 0.9, 0.5, 0.1});
    }
}

// Four frames of a burst that widens and turns, with confetti further out each frame.
void winBurst(cairo_t* cr, const Asset& a, const Fonts&) {
    const double w = a.width, h = a.height, cx = w / 2, cy = h / 2;
    const int f = a.index - 1;
    // Frames 1 to 4 give 0.55, 0.70, 0.85 and 1.0 of the half width.
    const double grow = 0.55 + 0.15 * f;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Everything below is laid out as circles based on the width; this scale presses them into an
    // ellipse that suits the height.
    cairo_scale(cr, 1, h / w);
    cairo_arc(cr, 0, 0, w / 2 * grow, 0, 2 * M_PI);
    fillRadial(cr, 0, 0, w / 2 * grow, {1, 0.95, 0.6, 0.75}, {1, 0.8, 0.2, 0});
    // Twelve rays lie 30 degrees apart and each frame turns them by 7.5, so a fifth step would
    // look like the first and the rays loop without a jump.
    rays(cr, 0, 0, w * 0.12, w / 2 * (grow + 0.1), 12, f * M_PI / 24, {1, 0.85, 0.3, 0.8});
    const Color confetti[] = {kGoldLight, kRed, hex(0x3fcf5a), kBlue, kWhite};
    for (int i = 0; i < 14; ++i) {
        // Confetti moves outwards by 0.07 of the width per frame, in three staggered rings. With w
        // 200, f 3 and i 2 the radius is 200 * 0.45 = 90.
        double ang = i * 2 * M_PI / 14 + f * 0.2, r = w * (0.18 + 0.07 * f + 0.03 * (i % 3));
        starPath(cr, r * std::cos(ang), r * std::sin(ang), 6 - (i % 2) * 2, 2.4, 4, ang);
        setColor(cr, confetti[i % 5]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Eight frames: a coin that spins (its width follows a cosine) with sparkles rising.
void tipSparkle(cairo_t* cr, const Asset& a, const Fonts& fonts) {
    const double s = a.width, c = s / 2;
    const int f = a.index - 1;
    const double turn = std::cos(f * M_PI / 4);
    // The coin is edge-on at f 2 and 6, where the cosine is practically zero. The floor keeps a
    // thin sliver, and it keeps the scale away from zero, which cairo rejects as an invalid
    // matrix.
    const double squeeze = std::max(0.08, std::fabs(turn));
    const bool back = turn < 0;  // the far half of the turn shows the coin's other face
    cairo_save(cr);
    cairo_translate(cr, c, c + 6);
    cairo_scale(cr, squeeze, 1);
    cairo_arc(cr, 0, 0, s * 0.28, 0, 2 * M_PI);
    if (back)
        fillRadial(cr, -s * 0.08, -s * 0.08, s * 0.4, kGold, hex(0x7a5208), true);
    else
        fillRadial(cr, -s * 0.08, -s * 0.08, s * 0.4, kGoldLight, kGoldDark, true);
    setColor(cr, hex(0x6a4a08));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The symbol is left out on the edge-on frames, where it would be squashed beyond recognition.
    if (squeeze > 0.5 && back) {
        starPath(cr, 0, 0, s * 0.14, s * 0.06, 5);
        setColor(cr, hex(0x7a4f08));
        cairo_fill(cr);
    } else if (squeeze > 0.5) {
        TextStyle sign{fonts.bold, s * 0.3, hex(0x7a4f08)};
        drawText(cr, "\u20b9", 0, 0, s * 0.3, sign);
    }
    cairo_restore(cr);
    for (int i = 0; i < 4; ++i) {
        // Progress of one sparkle from 0 to 1. The four are a quarter cycle apart and advance an
        // eighth per frame, so the climb repeats after eight frames. For f 6 and i 2, 0.75 + 0.5
        // wraps to 0.25.
        double t = std::fmod(f / 8.0 + i / 4.0, 1.0);
        double x = c + std::sin(i * 1.9 + f * 0.3) * s * 0.35, y = s * 0.9 - t * s * 0.85;
        // Sparkles shrink from 9 to 2 as they climb, and the colour below fades along with them.
        starPath(cr, x, y, 7 * (1 - t) + 2, 1.5, 4);
        setColor(cr, {1, 0.95, 0.6, 1 - t * 0.8});
        cairo_fill(cr);
    }
}

}  // namespace

void addEffectPainters(PainterTable& t) {
    t["glow"] = glow;
    t["sparkle"] = sparkle;
    t["winburst"] = winBurst;
    t["tipsparkle"] = tipSparkle;
}

}  // namespace artgen
