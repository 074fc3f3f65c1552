// Full-frame pictures on the headless (software) renderer: every pixel must show the texel
// that the sprite's transform puts there, whatever the size, turn or mirroring.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>

#include "engine/base/Engine.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720;

// Each texel's colour spells its own coordinates; never black, so clear pixels do not decode.
Color4B encode(int x, int y) {
    return Color4B(uint8_t(x & 255), uint8_t(y & 255), uint8_t(64 + ((x >> 8) * 4 + (y >> 8)) * 8),
                   255);
}

std::optional<Vec2> decode(const Color4B& c) {
    if (c.a != 255 || c.b < 64 || (c.b - 64) % 8 != 0) return std::nullopt;
    const int high = (c.b - 64) / 8;
    return Vec2(float(c.r + (high / 4) * 256), float(c.g + (high % 4) * 256));
}

Texture2D* patternTexture() {
    Image image;
    image.initWithColor(kW, kH, Color4B::BLACK);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            image.setPixel(x, y, encode(x, y));
    auto* texture = autoreleased(new Texture2D());
    texture->initWithImage(&image);
    texture->setAliasTexParameters();  // texel for texel, no blending of the codes
    return texture;
}

bool nearRgba(const Color4B& a, const Color4B& b) {
    const int tolerance = 3;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

struct Placement {
    const char* name;
    float rotation;  // degrees, clockwise
    float scale;
    bool flipX, flipY;
    // In texels. Turned pictures go through the software rasteriser's triangles, which take
    // whole pixels for corners and whole texels for their texture coordinates.
    int tolerance;
};

// Where the centre of frame pixel (px, py) (rows from the top) falls in the picture, which
// sits at the frame's centre: the sprite's transform undone by hand.
Vec2 expectedTexel(const Placement& p, int px, int py) {
    const float wx = px + 0.5f - kW / 2.f, wy = (kH - py - 0.5f) - kH / 2.f;
    const float r = p.rotation * float(M_PI) / 180;
    float lx = (std::cos(r) * wx - std::sin(r) * wy) / p.scale;
    float ly = (std::sin(r) * wx + std::cos(r) * wy) / p.scale;
    if (p.flipX) lx = -lx;
    if (p.flipY) ly = -ly;
    return Vec2(lx + kW / 2.f, kH / 2.f - ly);
}

struct LargeQuadTest : ::testing::TestWithParam<Placement> {
    harness::Harness h;
};

}  // namespace

TEST_P(LargeQuadTest, EveryPixelShowsItsOwnTexel) {
    const Placement& p = GetParam();
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithTexture(patternTexture());
    sprite->setPosition(kW / 2.f, kH / 2.f);
    sprite->setRotation(p.rotation);
    sprite->setScale(p.scale);
    sprite->setFlippedX(p.flipX);
    sprite->setFlippedY(p.flipY);
    scene->addChild(sprite);
    h.run(scene);
    Image frame;
    ASSERT_TRUE(h.captureImage(frame));
    ASSERT_EQ(frame.getWidth(), kW);

    long checked = 0, wrong = 0;
    std::ostringstream firstWrong;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Vec2 want = expectedTexel(p, x, y);
            const float margin = float(p.tolerance) + 1;  // edges land on either pixel
            if (want.x < margin || want.y < margin || want.x > kW - margin || want.y > kH - margin)
                continue;
            ++checked;
            const auto got = decode(frame.getPixel(x, y));
            if (got && std::abs(got->x - std::floor(want.x)) <= p.tolerance &&
                std::abs(got->y - std::floor(want.y)) <= p.tolerance)
                continue;
            if (wrong++ == 0)
                firstWrong << "pixel (" << x << ", " << y << ") wants texel (" << std::floor(want.x)
                           << ", " << std::floor(want.y) << "), shows "
                           << (got ? "(" + std::to_string(int(got->x)) + ", " +
                                         std::to_string(int(got->y)) + ")"
                                   : std::string("no texel"));
        }
    }
    EXPECT_GT(checked, 200000);  // a good part of the frame, across both diagonals
    EXPECT_EQ(wrong, 0) << firstWrong.str();
}

INSTANTIATE_TEST_SUITE_P(
    Placements, LargeQuadTest,
    ::testing::Values(Placement{"upright", 0, 1, false, false, 0},
                      Placement{"mirrored", 0, 1, true, false, 0},
                      Placement{"upsideDown", 0, 1, false, true, 0},
                      Placement{"halfTurn", 180, 1, false, false, 0},
                      Placement{"quarterTurn", 90, 1, false, false, 2},
                      Placement{"quarterTurnMirrored", 270, 1, true, false, 2},
                      Placement{"turned", 30, 1, false, false, 3},
                      // corners far past the frame on every side
                      Placement{"turnedAndZoomed", 30, 40, false, false, 2},
                      // one texel fills the frame; its corners near the end of float range
                      Placement{"zoomedBeyondReason", 30, 1e30f, false, false, 1}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

// Half-transparent drawing into a transparent render texture keeps its colour, by each way
// onto the target (a fill, a rectangle copy, turned triangles); shown over a backdrop, the
// texture looks as if drawn straight onto it.
TEST(RenderTextureBlendTest, HalfTransparentDrawingKeepsItsColour) {
    harness::Harness h;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B::WHITE));
    h.run(scene);

    Image red;
    red.initWithColor(40, 40, Color4B(255, 0, 0, 255));
    auto* texture = autoreleased(new Texture2D());
    texture->initWithImage(&red);
    auto* fill = LayerColor::create(Color4B(255, 0, 0, 128), 40, 40);
    fill->setPosition(10, 10);
    auto* copy = Sprite::createWithTexture(texture);
    copy->setPosition(100, 30);
    copy->setOpacity(128);
    auto* turned = Sprite::createWithTexture(texture);
    turned->setPosition(170, 30);
    turned->setRotation(30);
    turned->setOpacity(128);

    auto* rt = RenderTexture::create(200, 60);
    rt->begin();
    for (Node* node :
         {static_cast<Node*>(fill), static_cast<Node*>(copy), static_cast<Node*>(turned)})
        rt->draw(node);
    rt->end();
    const int centres[] = {30, 100, 170};
    Image* image = rt->newImage();
    for (int x : centres)
        EXPECT_PRED2(nearRgba, image->getPixel(x, 30), Color4B(255, 0, 0, 128)) << x;
    EXPECT_EQ(image->getPixel(70, 30).a, 0);  // between the pieces stays clear
    image->release();

    rt->setPosition(300, 300);  // its middle: the picture spans x 200..400
    scene->addChild(rt);
    h.step();
    for (int x : centres)
        EXPECT_PRED2(nearRgba, h.pixelAt(Vec2(200.f + x, 300)), Color4B(255, 127, 127, 255)) << x;
}
