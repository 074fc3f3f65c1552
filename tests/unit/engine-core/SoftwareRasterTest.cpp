// The direct painter of the headless frame: coverage without seams or gaps, the blend
// arithmetic, texel lookup, tint and clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/detail/SoftwareRaster.h"

using namespace engine::raster;

namespace {

struct Canvas {
    int width, height;
    std::vector<uint8_t> pixels;
    Canvas(int w, int h, Rgba fill) : width(w), height(h), pixels(size_t(w) * h * 4) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = fill.r;
            pixels[i + 1] = fill.g;
            pixels[i + 2] = fill.b;
            pixels[i + 3] = fill.a;
        }
    }
    Target target() { return Target{pixels.data(), width, height, width * 4}; }
    ClipBox whole() const { return ClipBox{0, 0, width, height}; }
    Rgba at(int x, int y) const {
        const uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
};

bool same(const Rgba& a, const Rgba& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners of a w x h rectangle turned by `degrees` about (cx, cy), texture 0..1 across it.
void turnedQuad(float cx, float cy, float w, float h, float degrees, Corner out[4]) {
    const float r = degrees * float(M_PI) / 180, c = std::cos(r), s = std::sin(r);
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const float dx = (us[i] - 0.5f) * w, dy = (vs[i] - 0.5f) * h;
        out[i] = Corner{cx + dx * c - dy * s, cy + dx * s + dy * c, us[i], vs[i]};
    }
}

void paintQuad(Canvas& canvas, const Picture* picture, const Corner q[4], Rgba color,
               const ClipBox& clip) {
    fillTriangle(canvas.target(), clip, picture, q[0], q[1], q[2], color);
    fillTriangle(canvas.target(), clip, picture, q[0], q[2], q[3], color);
}

}  // namespace

// A translucent quad cut along its diagonal: each pixel blended once (a pixel blended twice
// or missed would show another value), and as many pixels as the quad's area.
TEST(SoftwareRasterTest, TheTwoHalvesOfAQuadMeetWithoutSeamOrGap) {
    const Rgba background{0, 0, 0, 255}, once{128, 0, 0, 255};
    for (float degrees : {0.f, 17.f, 30.f, 45.f, 90.f, 133.f}) {
        Canvas canvas(200, 200, background);
        Corner q[4];
        turnedQuad(100.3f, 99.6f, 120.5f, 80.25f, degrees, q);
        paintQuad(canvas, nullptr, q, Rgba{255, 0, 0, 128}, canvas.whole());
        long painted = 0;
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) {
                const Rgba p = canvas.at(x, y);
                ASSERT_TRUE(same(p, background) || same(p, once))
                    << degrees << " degrees, pixel " << x << ", " << y << " is " << int(p.r);
                painted += same(p, once);
            }
        }
        EXPECT_NEAR(double(painted), 120.5 * 80.25, 120.5 * 80.25 * 0.02) << degrees;
    }
}

// Source over with straight alpha, on opaque and on transparent pixels; spans long enough for
// the four-pixel path and short ones for the single-pixel path give the same bytes.
TEST(SoftwareRasterTest, BlendsSourceOverWithStraightAlpha) {
    struct Case {
        Rgba under, color, want;
    };
    const Case cases[] = {
        {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
        {{0, 0, 0, 255}, {255, 0, 0, 128}, {128, 0, 0, 255}},
        {{200, 100, 50, 255}, {0, 0, 0, 64}, {150, 75, 37, 255}},
        {{0, 0, 0, 0}, {255, 0, 0, 128}, {128, 0, 0, 128}},
        {{10, 20, 30, 255}, {255, 255, 255, 0}, {10, 20, 30, 255}},
    };
    for (const Case& c : cases) {
        for (int width : {3, 9}) {
            Canvas canvas(width, 1, c.under);
            const Corner a{0, 0, 0, 0}, b{float(2 * width), 0, 0, 0}, d{0, 2, 0, 0};
            // Reaches past the row's end: covers the whole row.
            fillTriangle(canvas.target(), canvas.whole(), nullptr, a, b, d, c.color);
            fillTriangle(canvas.target(), canvas.whole(), nullptr, a, Corner{0, 0, 0, 0}, d,
                         c.color);  // degenerate: paints nothing
            for (int x = 0; x < width; ++x) {
                const Rgba p = canvas.at(x, 0);
                EXPECT_TRUE(same(p, c.want))
                    << "width " << width << " x " << x << ": " << int(p.r) << " " << int(p.g) << " "
                    << int(p.b) << " " << int(p.a);
            }
        }
    }
}

// Upright, mirrored and quarter-turned copies of a picture whose texels spell their place.
TEST(SoftwareRasterTest, EachPixelShowsTheTexelAtItsCentre) {
    const int w = 8, h = 6;
    std::vector<uint8_t> texels(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* t = &texels[(size_t(y) * w + x) * 4];
            t[0] = uint8_t(x * 10);
            t[1] = uint8_t(y * 10);
            t[2] = 7;
            t[3] = 255;
        }
    const Picture picture{texels.data(), w, h};
    struct Case {
        const char* name;
        Corner q[4];
        // The texel that pixel (px, py) of the 8 x 6 (or 6 x 8) area at (2, 3) shows.
        int (*tx)(int px, int py);
        int (*ty)(int px, int py);
    };
    const Case cases[] = {
        {"upright",
         {{2, 3, 0, 0}, {10, 3, 1, 0}, {10, 9, 1, 1}, {2, 9, 0, 1}},
         [](int px, int) { return px; },
         [](int, int py) { return py; }},
        {"mirrored",
         {{2, 3, 1, 0}, {10, 3, 0, 0}, {10, 9, 0, 1}, {2, 9, 1, 1}},
         [](int px, int) { return 7 - px; },
         [](int, int py) { return py; }},
        {"quarterTurn",  // texture x runs down the target, texture y to the left
         {{8, 3, 0, 0}, {8, 11, 1, 0}, {2, 11, 1, 1}, {2, 3, 0, 1}},
         [](int, int py) { return py; },
         [](int px, int) { return 5 - px; }},
    };
    for (const Case& c : cases) {
        Canvas canvas(16, 16, Rgba{0, 0, 0, 255});
        paintQuad(canvas, &picture, c.q, Rgba{255, 255, 255, 255}, canvas.whole());
        const bool turned = std::string(c.name) == "quarterTurn";
        for (int py = 0; py < (turned ? 8 : 6); ++py)
            for (int px = 0; px < (turned ? 6 : 8); ++px) {
                const Rgba p = canvas.at(2 + px, 3 + py);
                EXPECT_EQ(p.r, c.tx(px, py) * 10) << c.name << " " << px << ", " << py;
                EXPECT_EQ(p.g, c.ty(px, py) * 10) << c.name << " " << px << ", " << py;
                EXPECT_EQ(p.b, 7) << c.name;
            }
        EXPECT_TRUE(same(canvas.at(1, 3), Rgba{0, 0, 0, 255})) << c.name;
        EXPECT_TRUE(same(canvas.at(2, 2), Rgba{0, 0, 0, 255})) << c.name;
    }
}

TEST(SoftwareRasterTest, TintMultipliesTheTexel) {
    const uint8_t texel[4] = {200, 100, 255, 255};
    const Picture picture{texel, 1, 1};
    Canvas canvas(6, 1, Rgba{0, 0, 0, 255});
    const Corner q[4] = {{0, 0, 0, 0}, {6, 0, 1, 0}, {6, 1, 1, 1}, {0, 1, 0, 1}};
    paintQuad(canvas, &picture, q, Rgba{255, 128, 0, 255}, canvas.whole());
    for (int x = 0; x < 6; ++x)
        EXPECT_TRUE(same(canvas.at(x, 0), Rgba{200, 50, 0, 255})) << x;
}

// A picture row of opaque, clear and translucent texels in runs of four and mixed, copied at
// its own size (texels read side by side), plain and tinted, over a coloured background:
// each pixel is source over of its own texel.
TEST(SoftwareRasterTest, OpaqueClearAndTranslucentTexelsBlendAlike) {
    const uint8_t alphas[] = {255, 255, 255, 255, 0, 0, 0, 0, 255, 0, 128, 255, 1, 127, 0, 2};
    const int w = int(sizeof alphas);
    std::vector<uint8_t> texels;
    for (int x = 0; x < w; ++x)
        texels.insert(texels.end(), {uint8_t(x * 15), uint8_t(250 - x * 9), 90, alphas[x]});
    const Picture picture{texels.data(), w, 1};
    const Rgba under{40, 160, 220, 200};
    auto over = [](unsigned s, unsigned a, unsigned d) { return (s * a + d * (255 - a) + 127) / 255; };
    for (const Rgba tint : {Rgba{255, 255, 255, 255}, Rgba{255, 128, 64, 200}}) {
        Canvas canvas(w + 3, 1, under);
        const Corner q[4] = {{2, 0, 0, 0}, {float(w + 2), 0, 1, 0}, {float(w + 2), 1, 1, 1},
                             {2, 1, 0, 1}};
        paintQuad(canvas, &picture, q, tint, canvas.whole());
        EXPECT_TRUE(same(canvas.at(1, 0), under));
        EXPECT_TRUE(same(canvas.at(w + 2, 0), under));
        for (int x = 0; x < w; ++x) {
            const uint8_t* t = &texels[size_t(x) * 4];
            const unsigned a = over(t[3], tint.a, 0);
            const Rgba want{uint8_t(over(over(t[0], tint.r, 0), a, under.r)),
                            uint8_t(over(over(t[1], tint.g, 0), a, under.g)),
                            uint8_t(over(over(t[2], tint.b, 0), a, under.b)),
                            uint8_t(over(255, a, under.a))};
            const Rgba got = canvas.at(x + 2, 0);
            EXPECT_TRUE(same(got, want)) << "tint alpha " << int(tint.a) << " texel " << x << ": "
                                         << int(got.r) << " " << int(got.g) << " " << int(got.b)
                                         << " " << int(got.a);
        }
    }
}

// Nothing lands outside the clip or the target, however far the corners reach.
TEST(SoftwareRasterTest, StaysInsideTheClipWhateverTheCorners) {
    const uint8_t texel[4] = {255, 255, 255, 255};
    const Picture picture{texel, 1, 1};
    const ClipBox clip{4, 5, 12, 9};
    struct Case {
        const char* name;
        float scale, degrees;
    };
    for (const Case& c : {Case{"covering", 10, 30}, Case{"huge", 1e30f, 30},
                          Case{"notANumber", std::nanf(""), 0}}) {
        Canvas canvas(16, 16, Rgba{0, 0, 0, 255});
        Corner q[4];
        turnedQuad(8, 8, 3 * c.scale, 3 * c.scale, c.degrees, q);
        paintQuad(canvas, &picture, q, Rgba{255, 255, 255, 255}, clip);
        paintQuad(canvas, nullptr, q, Rgba{255, 255, 255, 255}, clip);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                const bool lit = canvas.at(x, y).r == 255;
                if (!inside) {
                    EXPECT_FALSE(lit) << c.name << " " << x << ", " << y;
                } else if (std::string(c.name) != "notANumber") {
                    EXPECT_TRUE(lit) << c.name << " " << x << ", " << y;
                }
            }
    }
}
