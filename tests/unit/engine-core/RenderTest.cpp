/*
 * Draws small scenes and compares pixels read back from the frame, from render textures and from
 * saved files with colours worked out by hand. Most tests use a fixture that starts the engine and
 * runs an empty scene, so that anything not covered shows the black clear colour. Design
 * coordinates count y from the bottom while images count rows from the top, and tests that mix the
 * two convert between them. Textures, images and nodes are reference counted, so an object used
 * outside the scene is retained for as long as the test needs it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Engine.h"
#include "engine/render/BandedPicture.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/FileUtils.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace engine {
// Lets GoogleTest print colours in failure messages. It has to be in the namespace of Color4B to
// be found, and the casts keep the byte channels from printing as characters.
void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace engine

namespace {

const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

// A texture whose left half is red and right half blue, `w` by `h` pixels.
Texture2D* halves(int w, int h, bool splitVertically = false) {
    // With splitVertically the red half is the top one instead, since image rows count from the
    // top.
    Image image;
    image.initWithColor(w, h, kBlue);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (splitVertically ? y < h / 2 : x < w / 2) image.setPixel(x, y, kRed);
    auto* texture = autoreleased(new Texture2D());
    texture->initWithImage(&image);
    return texture;
}

// Allows each channel to be off by 3, which leaves room for rounding in blending. Alpha is not
// compared.
bool near(const Color4B& a, const Color4B& b) {
    const int tolerance = 3;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The harness is a member, so it is built before SetUp creates the scene and each test gets a
// fresh one.
struct RenderTest : ::testing::Test {
    harness::Harness h;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = Scene::create();
        h.run(scene);
    }
};

}  // namespace

TEST_F(RenderTest, HalfOpaqueColourLayerBlendsOverTheClearColour) {
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 100, 100));
    auto* red = LayerColor::create(Color4B(255, 0, 0, 128));
    scene->addChild(red);
    // At half opacity, white keeps 127 of its green and blue under the red. Outside the 100 x 100
    // white layer the red lies on black and gives 128.
    EXPECT_PRED2(near, h.pixelAt(Vec2(50, 50)), Color4B(255, 127, 127, 255));
    EXPECT_PRED2(near, h.pixelAt(Vec2(500, 500)), Color4B(128, 0, 0, 255));
}

TEST_F(RenderTest, RotatedSheetFramesDrawUpright) {
    // The same 40 x 20 picture (red left, blue right) stored plainly and turned clockwise.
    Texture2D* plain = halves(40, 20);
    Texture2D* turned = halves(20, 40, /*splitVertically=*/true);  // left half went to the top
    Sprite* a = Sprite::createWithTexture(plain, Rect(0, 0, 40, 20));
    // The rectangle states the size of the upright picture, 40 x 20, although in the turned sheet
    // it covers 20 x 40 texels.
    Sprite* b = Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(turned, Rect(0, 0, 40, 20), true, Vec2::ZERO, Size(40, 20)));
    a->setPosition(200, 200);
    b->setPosition(400, 200);
    scene->addChild(a);
    scene->addChild(b);
    EXPECT_EQ(b->getContentSize(), Size(40, 20));
    // Ten pixels either side of the centre is the middle of each 20 wide half.
    for (float x : {200.f, 400.f}) {
        EXPECT_PRED2(near, h.pixelAt(Vec2(x - 10, 200)), kRed) << x;
        EXPECT_PRED2(near, h.pixelAt(Vec2(x + 10, 200)), kBlue) << x;
    }
    // Flipping applies to the upright picture, so x = 390, red until now, turns blue.
    b->setFlippedX(true);
    EXPECT_PRED2(near, h.pixelAt(Vec2(390, 200)), kBlue);
}

TEST_F(RenderTest, TransformsTintAndOpacityComeThroughTheParentChain) {
    Node* parent = Node::create();
    parent->setPosition(300, 300);
    parent->setRotation(90);  // clockwise: the sprite's left half points up
    parent->setScale(2);
    scene->addChild(parent);
    Sprite* sprite = Sprite::createWithTexture(halves(20, 10));
    parent->addChild(sprite);
    // Scaled by 2 and turned, the 20 x 10 sprite covers x 290 to 310 and y 280 to 320.
    EXPECT_PRED2(near, h.pixelAt(Vec2(300, 310)), kRed);
    EXPECT_PRED2(near, h.pixelAt(Vec2(300, 290)), kBlue);
    EXPECT_PRED2(near, h.pixelAt(Vec2(315, 300)), Color4B::BLACK);  // only 10 wide once turned

    sprite->setColor(Color3B(0, 255, 0));  // tint multiplies: red * green = black
    sprite->setOpacity(128);
    EXPECT_PRED2(near, h.pixelAt(Vec2(300, 290)), Color4B::BLACK);
    // A white tint changes nothing, so only the opacity is left: blue at 128 over black.
    sprite->setColor(Color3B::WHITE);
    EXPECT_PRED2(near, h.pixelAt(Vec2(300, 290)), Color4B(0, 0, 128, 255));
}

// An opaque picture's copies skip blending; one drawn translucent right after must still blend.
TEST_F(RenderTest, AnOpaquePictureCopiesAndStillBlendsWhenTranslucent) {
    scene->addChild(LayerColor::create(Color4B::GREEN));
    Texture2D* picture = halves(40, 20);
    Sprite* solid = Sprite::createWithTexture(picture);
    Sprite* faded = Sprite::createWithTexture(picture);
    solid->setPosition(200, 200);
    faded->setPosition(400, 200);
    for (Sprite* sprite : {solid, faded}) {
        sprite->setScale(2);  // scaled copies are SDL's
        scene->addChild(sprite);
    }
    // Both sprites share one texture, so the choice to blend has to follow the sprite's opacity
    // and not the texture alone. Red at 128 over green leaves 127 of the green.
    faded->setOpacity(128);
    EXPECT_PRED2(near, h.pixelAt(Vec2(180, 200)), kRed);
    EXPECT_PRED2(near, h.pixelAt(Vec2(220, 200)), kBlue);
    EXPECT_PRED2(near, h.pixelAt(Vec2(380, 200)), Color4B(128, 127, 0, 255));
    EXPECT_PRED2(near, h.pixelAt(Vec2(420, 200)), Color4B(0, 127, 128, 255));
}

// A picture drawn a band a call matches the same picture drawn whole, and what it poses for the
// picture is undone between bands.
TEST_F(RenderTest, APictureInBandsMatchesThePictureDrawnWhole) {
    Node* content = Node::create();
    scene->addChild(content);
    // Turned by 30 degrees it measures about 360 x 323, too large for any one of four bands to
    // hold, so it has to join up across their edges.
    Sprite* turned = Sprite::createWithTexture(halves(300, 200, true));
    turned->setPosition(400, 330);
    turned->setRotation(30);
    content->addChild(turned);
    auto* strip = LayerColor::create(Color4B(10, 200, 30, 160), 900, 50);
    strip->setPosition(100, 170);  // across the band edges
    content->addChild(strip);
    content->setVisible(false);  // shown for the picture only
    int poses = 0;
    // Draws the content in the given number of bands and reports how many calls that took. The
    // first callback poses the content for a band and the second undoes it, which is why the
    // content must be hidden again after each call.
    auto draw = [&](int bands, int& calls) {
        BandedPicture picture(
            {content}, 640, 480, bands, Color4B(0, 0, 0, 255),
            [&] {
                ++poses;
                content->setVisible(true);
            },
            [&] { content->setVisible(false); });
        calls = 0;
        while (!picture.isDone()) {
            EXPECT_TRUE(picture.takePixels().empty()) << "nothing before the last band";
            picture.drawNextBand();
            ++calls;
            EXPECT_FALSE(content->isVisible());
        }
        return picture.takePixels();
    };
    int wholeCalls = 0, bandCalls = 0;
    const std::vector<uint8_t> whole = draw(1, wholeCalls);
    const std::vector<uint8_t> banded = draw(4, bandCalls);
    EXPECT_EQ(wholeCalls, 1);
    EXPECT_EQ(bandCalls, 4);
    // Posed once for each band: 1 for the whole picture and 4 for the banded one.
    EXPECT_EQ(poses, 5);
    ASSERT_EQ(whole.size(), size_t(640) * 480 * 4);
    EXPECT_TRUE(whole == banded) << "the bands differ from the whole picture";
    // Design point (120, 195) lies in the strip and left of the turned sprite, so it shows the
    // strip alone over black: 200 * 160 / 255 is about 125 for green.
    const uint8_t* inStrip = &whole[(size_t(480 - 195) * 640 + 120) * 4];  // rows from the top
    EXPECT_PRED2(near, Color4B(inStrip[0], inStrip[1], inStrip[2], inStrip[3]),
                 Color4B(6, 125, 19, 255));

    // With no nodes there is nothing to draw, so the picture is done from the start and has no
    // pixels.
    BandedPicture empty({}, 640, 480, 4, Color4B(0, 0, 0, 255));
    EXPECT_TRUE(empty.isDone());
    EXPECT_TRUE(empty.takePixels().empty());
}

// Storage reserved for a size goes to the first texture of that size, which still shows its own
// pixels; other sizes make their own.
TEST_F(RenderTest, ReservedTextureStorageGoesToTheFirstTextureOfItsSize) {
    RenderBackend* backend = RenderBackend::current();
    ASSERT_NE(backend, nullptr);
    // Two reservations of one size count as two, so one of them must be left after a single
    // texture has used the other.
    backend->reserveTexture(40, 20);
    backend->reserveTexture(40, 20);
    backend->reserveTexture(0, 20);  // no such size: nothing
    EXPECT_EQ(backend->reservedTextures(), 2u);
    // Same area with the sides swapped: both width and height have to match before storage is
    // taken.
    Sprite* other = Sprite::createWithTexture(halves(20, 40));
    other->setPosition(100, 100);
    scene->addChild(other);
    h.step();
    EXPECT_EQ(backend->reservedTextures(), 2u);
    Sprite* sized = Sprite::createWithTexture(halves(40, 20));
    sized->setPosition(300, 300);
    scene->addChild(sized);
    // Reading a pixel draws the scene first, and that is when the new texture takes its storage.
    EXPECT_PRED2(near, h.pixelAt(Vec2(290, 300)), kRed);
    EXPECT_PRED2(near, h.pixelAt(Vec2(310, 300)), kBlue);
    EXPECT_EQ(backend->reservedTextures(), 1u);
}

TEST_F(RenderTest, NestedClipsShowOnlyTheOverlap) {
    auto* outer = ClippingRectangleNode::create(Rect(0, 0, 200, 200));
    auto* inner = ClippingRectangleNode::create(Rect(100, 100, 200, 200));
    scene->addChild(outer);
    outer->addChild(inner);
    inner->addChild(LayerColor::create(Color4B::WHITE));
    auto* after = LayerColor::create(Color4B::GREEN, 50, 50);  // outside every clip
    after->setPosition(600, 600);
    scene->addChild(after);
    // The clips overlap only from 100 to 200 on both axes. Point 50 is inside the outer one alone
    // and 250 inside the inner one alone, so both stay black.
    EXPECT_PRED2(near, h.pixelAt(Vec2(150, 150)), Color4B::WHITE);
    EXPECT_PRED2(near, h.pixelAt(Vec2(50, 50)), Color4B::BLACK);
    EXPECT_PRED2(near, h.pixelAt(Vec2(250, 250)), Color4B::BLACK);
    EXPECT_PRED2(near, h.pixelAt(Vec2(620, 620)), Color4B::GREEN);
    // Switching off the inner clip must leave the outer one in force, which shows the layer at 50
    // again.
    inner->setClippingEnabled(false);
    EXPECT_PRED2(near, h.pixelAt(Vec2(50, 50)), Color4B::WHITE);
}

TEST_F(RenderTest, DrawNodeFillsShapesInLocalCoordinates) {
    DrawNode* draw = DrawNode::create();
    draw->drawSolidRect(Vec2(0, 0), Vec2(40, 20), Color4F::RED);
    draw->drawDot(Vec2(100, 10), 8, Color4F::BLUE);
    draw->setPosition(100, 100);
    scene->addChild(draw);
    EXPECT_PRED2(near, h.pixelAt(Vec2(120, 110)), kRed);
    // The dot's centre is (100, 10) in the node, which itself sits at (100, 100).
    EXPECT_PRED2(near, h.pixelAt(Vec2(200, 110)), kBlue);
    EXPECT_PRED2(near, h.pixelAt(Vec2(150, 110)), Color4B::BLACK);
}

TEST_F(RenderTest, RenderTextureReadsBackTopDownAndSavesRgbOrRgba) {
    auto* rt = RenderTexture::create(20, 10);
    auto* red = LayerColor::create(kRed, 10, 5);  // lower left quarter
    red->retain();
    rt->begin();
    rt->draw(red);
    rt->end();
    // The image comes with a reference that the caller has to release.
    Image* image = rt->newImage();
    EXPECT_EQ(image->getWidth(), 20);
    EXPECT_EQ(image->getPixel(2, 8), kRed);  // bottom rows come last
    EXPECT_EQ(image->getPixel(2, 2).a, 0);   // top left stays clear
    EXPECT_EQ(image->getPixel(15, 8).a, 0);
    image->release();
    red->release();

    ASSERT_TRUE(rt->saveToFile("rt-rgba.png", true));
    ASSERT_TRUE(rt->saveToFile("rt-rgb.png", false));
    std::string dir = FileUtils::getInstance().getWritablePath();
    Image rgba, rgb;
    ASSERT_TRUE(rgba.initWithImageFile(dir + "rt-rgba.png"));
    ASSERT_TRUE(rgb.initWithImageFile(dir + "rt-rgb.png"));
    EXPECT_EQ(rgba.getPixel(2, 2).a, 0);
    // A file saved without alpha has no transparency to give back, so the clear area reads as
    // opaque.
    EXPECT_EQ(rgb.getPixel(2, 2).a, 255);
    EXPECT_EQ(rgb.getPixel(2, 8), kRed);
}

// Put in the scene after its drawing, a render texture shows it; drawn again, the new picture.
TEST_F(RenderTest, RenderTextureInTheSceneShowsItsLastPicture) {
    auto* red = LayerColor::create(kRed, 100, 100);
    // The layer never joins the scene, and reading a pixel below runs the engine before the layer
    // is drawn a second time; without this reference it could be gone by then.
    red->retain();
    auto* rt = RenderTexture::create(100, 100);
    rt->begin();
    rt->draw(red);
    rt->end();
    // The position is the picture's middle, so it covers 0 to 100 on both axes.
    rt->setPosition(Vec2(50, 50));
    scene->addChild(rt);
    EXPECT_PRED2(near, h.pixelAt(Vec2(50, 50)), kRed);

    red->setColor(Color3B(0, 0, 255));
    rt->begin();
    rt->draw(red);
    rt->end();
    EXPECT_PRED2(near, h.pixelAt(Vec2(50, 50)), kBlue);
    red->release();
}

TEST_F(RenderTest, FrameCaptureMatchesWhatWasDrawn) {
    scene->addChild(LayerColor::create(Color4B(10, 20, 30, 255)));
    std::string path = h.capture("engine-core/capture.png");
    ASSERT_FALSE(path.empty());
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(path));
    EXPECT_EQ(saved.getWidth(), 1280);
    EXPECT_EQ(saved.getHeight(), 720);
    // An opaque colour needs no blending, so the saved pixel is compared exactly.
    EXPECT_EQ(saved.getPixel(640, 360), Color4B(10, 20, 30, 255));
}

TEST_F(RenderTest, StepsDrawOnlyWhenToldWhileAFrameReadAlwaysShowsTheSceneNow) {
    Director* director = Director::getInstance();
    RenderBackend* backend = director->getRenderBackend();
    auto* layer = LayerColor::create(Color4B(10, 20, 30, 255));
    scene->addChild(layer);
    Image frame;

    director->setDrawsEachStep(true);
    h.step();
    ASSERT_TRUE(backend->readFrame(frame));
    EXPECT_EQ(frame.getPixel(640, 360), Color4B(10, 20, 30, 255));

    director->setDrawsEachStep(false);
    layer->setColor(Color3B(200, 100, 50));
    h.step();
    // readFrame returns the frame as last drawn, so the old colour proves that the step did not
    // draw. pixelAt draws first and therefore shows the new one.
    ASSERT_TRUE(backend->readFrame(frame));
    EXPECT_EQ(frame.getPixel(640, 360), Color4B(10, 20, 30, 255)) << "the step drew";
    EXPECT_EQ(h.pixelAt(Vec2(640, 360)), Color4B(200, 100, 50, 255));
}

TEST_F(RenderTest, BadPicturesGiveOneLogLineAndAnEmptySprite) {
    // Opens with the first four bytes of a PNG signature and then departs from it.
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    Image image;
    EXPECT_FALSE(image.initWithImageData(junk, sizeof junk));
    EXPECT_FALSE(image.initWithImageData(nullptr, 0));
    EXPECT_TRUE(image.isEmpty());

    std::string corrupt = FileUtils::getInstance().getWritablePath() + "corrupt.png";
    FileUtils::getInstance().writeFileAtomically(corrupt, std::vector<uint8_t>(junk, junk + 8));
    for (const std::string& name : {std::string("no-such-picture.png"), corrupt}) {
        // Cleared for each name, so that a match can only come from this attempt.
        h.clearLog();
        Sprite* sprite = Sprite::create(name);
        // A sprite is returned even when its picture cannot be loaded; it has no size and can
        // still be added to the scene.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
        EXPECT_TRUE(h.logContains(name)) << name;
        scene->addChild(sprite);
    }
    Sprite* unknown = Sprite::createWithSpriteFrameName("no-such-frame.png");
    EXPECT_TRUE(h.logContains("no-such-frame.png"));
    scene->addChild(unknown);
    h.step();  // draws without a texture
}

TEST_F(RenderTest, TextureCacheKeysAndRemoval) {
    TextureCache* cache = TextureCache::getInstance();
    Image image;
    image.initWithColor(4, 4, kRed);
    Texture2D* t = cache->addImage(&image, "made");
    EXPECT_EQ(cache->getTextureForKey("made"), t);
    Sprite* sprite = Sprite::createWithTexture(t);
    scene->addChild(sprite);
    // Removal drops the cache's own hold only. The sprite has its own reference, and the step
    // below draws with the texture after the cache has let go.
    cache->removeTexture(t);
    EXPECT_EQ(cache->getTextureForKey("made"), nullptr);
    EXPECT_EQ(sprite->getTexture(), t);  // the sprite keeps what it shows
    h.step();
}

TEST_F(RenderTest, AnAdoptedImageGivesItsPixelsToTheTextureAndIsLeftEmpty) {
    TextureCache* cache = TextureCache::getInstance();
    Image image;
    image.initWithColor(3, 2, kRed);
    // The address of the pixel buffer, noted before the hand-over; finding the same address in the
    // texture shows that no copy was made.
    const uint8_t* pixels = image.getData();
    Texture2D* t = cache->adoptImage(&image, "adopted");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache->getTextureForKey("adopted"), t);
    EXPECT_EQ(t->pixels().data(), pixels);  // moved, not copied
    EXPECT_EQ(t->getPixelsWide(), 3);
    EXPECT_EQ(t->getPixelsHigh(), 2);
    EXPECT_EQ(t->pixels()[0], kRed.r);
    EXPECT_TRUE(image.isEmpty());
    EXPECT_EQ(image.getWidth(), 0);
    // The first hand-over left the image empty, so a second one fails and must not leave an entry
    // in the cache.
    EXPECT_EQ(cache->adoptImage(&image, "again"), nullptr);  // nothing left to give
    EXPECT_EQ(cache->getTextureForKey("again"), nullptr);
    cache->removeTextureForKey("adopted");
}

TEST(WindowBackend, DrawsAndReadsBackLikeTheHeadlessOne) {
    // SDL's dummy video driver (set for every test) gives a window without a display.
    harness::Harness h;
    Director* director = Director::getInstance();
    auto window = createWindowBackend("test", 320, 200, true);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isHeadless());
    // The director takes ownership, so from here on the window is reached through the director.
    director->setRenderBackend(std::move(window));
    EXPECT_EQ(director->getFrameSize(), Size(320, 200));
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 100, 100));
    h.run(scene);
    EXPECT_TRUE(director->pumpEvents());
    Image frame;
    ASSERT_TRUE(director->captureFrame(frame));
    // The frame's rows count from the top and the scene's y from the bottom, so the point is
    // converted before it is used as a pixel.
    Vec2 inside = director->convertToUI(Vec2(50, 50));
    EXPECT_EQ(frame.getPixel(int(inside.x), int(inside.y)), Color4B(0, 0, 255, 255));
}

// A picture that fits in the headless frame is drawn in the frame's corner with the frame's
// own painter: it must match the same nodes drawn on screen, and the frame must come back as
// it was.
TEST_F(RenderTest, PicturesDrawnInTheFrameCornerMatchTheScreenAndLeaveTheFrameAlone) {
    // All the pieces lie within the 64 x 48 corner that is compared below. They cover a
    // translucent fill, a tinted copy on top of it, a turned and scaled sprite, and a clipped
    // layer.
    auto* glass = LayerColor::create(Color4B(0, 200, 0, 100), 40, 30);
    scene->addChild(glass);
    Sprite* tinted = Sprite::createWithTexture(halves(20, 10));
    tinted->setPosition(30, 20);
    tinted->setColor(Color3B(255, 128, 255));
    tinted->setOpacity(160);
    scene->addChild(tinted);
    Sprite* turned = Sprite::createWithTexture(halves(16, 8));
    turned->setPosition(50, 30);
    turned->setRotation(90);
    turned->setScale(1.5f);
    scene->addChild(turned);
    auto* clip = ClippingRectangleNode::create(Rect(4, 36, 20, 8));
    clip->addChild(LayerColor::create(Color4B(255, 255, 255, 200)));
    scene->addChild(clip);
    Image screen;
    ASSERT_TRUE(h.captureImage(screen));

    const int width = 64, height = 48;
    auto* rt = RenderTexture::create(width, height);
    rt->beginWithClear(0, 0, 0, 1);  // the screen's clear colour
    rt->draw(scene);
    rt->end();
    Image* picture = rt->newImage();
    // For a 720 high screen this is 672, the screen row that matches row 0 of the picture.
    const int bottomRows = screen.getHeight() - height;  // design y counts from the bottom
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (picture->getPixel(x, y) != screen.getPixel(x, bottomRows + y)) ++differing;
    EXPECT_EQ(differing, 0);
    // Guards against two blank pictures passing as equal: the first point is in the tinted sprite
    // and the second in empty space.
    EXPECT_NE(picture->getPixel(30, 28), picture->getPixel(62, 2));  // drawn at all
    picture->release();

    Image after;
    // readFrame does not draw again, so anything the picture had left in the corner would still be
    // there to see.
    ASSERT_TRUE(RenderBackend::current()->readFrame(after));
    EXPECT_TRUE(
        std::equal(screen.getData(), screen.getData() + screen.getDataLen(), after.getData()));
}
