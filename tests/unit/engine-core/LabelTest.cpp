/*
 * Lays out and renders labels, then judges them by their lines, their content size and the alpha
 * of their texture pixels. Most checks compare against a minimum amount of ink or against another
 * label, so they do not depend on exact glyph shapes. Layout and rendering happen when a label is
 * drawn or asked for a result, which is why one test follows the texture's version across frames.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// How many pixels of the label's texture are at least half covered.
int inkedPixels(Label* label) {
    Texture2D* texture = label->getTexture();
    // Empty text has no texture, which counts as no ink.
    if (!texture) return 0;
    int n = 0;
    const auto& px = texture->pixels();
    // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 visits alpha
    // alone.
    for (size_t i = 3; i < px.size(); i += 4)
        n += px[i] >= 128;
    return n;
}

}  // namespace

TEST(Label, SystemFontNamesAndTheRupeeSignRender) {
    harness::Harness h;
    Label* rupee = Label::createWithSystemFont("₹", "arial", 40);
    Label* title = Label::createWithTTF("₹ 500", "ARJULIAN.ttf", 40);
    EXPECT_GT(rupee->getContentSize().width, 10);
    EXPECT_GT(inkedPixels(rupee), 50);
    EXPECT_GT(inkedPixels(title), 100);
    EXPECT_FALSE(h.logContains("cannot open font"));
}

TEST(Label, MissingFontFallsBackWithOneLogLine) {
    harness::Harness h;
    Label* label = Label::createWithTTF("hello", "fonts/none-such.ttf", 20);
    EXPECT_TRUE(h.logContains("none-such.ttf"));
    EXPECT_GT(inkedPixels(label), 20);
}

TEST(Label, BoxWrapsCutsAndAligns) {
    harness::Harness h;
    // A height of 0 sets no limit: the text wraps at 120 and takes as many lines as it needs.
    Label* label =
        Label::createWithSystemFont("one two three four five six seven", "arial", 20, Size(120, 0));
    ASSERT_GT(label->getLines().size(), 2u);
    for (const std::string& line : label->getLines())
        EXPECT_EQ(line.front() == ' ', false) << line;
    EXPECT_EQ(label->getContentSize().width, 120);

    // A copy, since the change of dimensions below lays the lines out anew.
    const std::string firstLine = label->getLines()[0];
    label->setDimensions(120, 30);  // room for one line only
    ASSERT_EQ(label->getLines().size(), 1u);
    EXPECT_EQ(label->getLines()[0], firstLine);

    // A box of a set size (laid out when first drawn or asked) wraps as a box only as wide.
    Label* boxed = Label::createWithSystemFont("one two three four five six seven", "arial", 20,
                                               Size(120, 400));
    EXPECT_EQ(boxed->getContentSize(), Size(120, 400));
    // Lifts the height limit again, so both labels now wrap the whole text at 120 and their lines
    // can be compared.
    label->setDimensions(120, 0);
    EXPECT_EQ(boxed->getLines(), label->getLines());
    EXPECT_GT(inkedPixels(boxed), 100);

    // A box shorter than one line keeps that line, cut to the box.
    Label* link = Label::createWithTTF("privacy policy", "ARJULIAN.ttf", 28, Size(200, 30));
    ASSERT_EQ(link->getLines().size(), 1u);
    EXPECT_GT(inkedPixels(link), 200);
    // The texture takes the height of the box, not that of the line.
    EXPECT_EQ(link->getTexture()->getPixelsHigh(), 30);

    Label* word = Label::createWithSystemFont("Supercalifragilistic", "arial", 20, Size(60, 0));
    EXPECT_GT(word->getLines().size(), 1u);  // a word too wide is broken

    // Right alignment puts the ink at the right edge of the box.
    Label* right = Label::createWithSystemFont("x", "arial", 20, Size(200, 40),
                                               TextHAlignment::RIGHT, TextVAlignment::CENTER);
    Texture2D* texture = right->getTexture();
    ASSERT_NE(texture, nullptr);
    // Ends up as the leftmost column holding a pixel more than half covered. A single x against
    // the right edge of a 200 wide box must start beyond column 170.
    int firstInk = texture->getPixelsWide();
    for (int y = 0; y < texture->getPixelsHigh(); ++y)
        for (int x = 0; x < texture->getPixelsWide(); ++x)
            if (texture->pixels()[(y * texture->getPixelsWide() + x) * 4 + 3] > 128)
                firstInk = std::min(firstInk, x);
    EXPECT_GT(firstInk, 170);
}

TEST(Label, TextChangesRenderOnTheNextDrawOnly) {
    harness::Harness h;
    Scene* scene = Scene::create();
    Label* label = Label::createWithSystemFont("a", "arial", 20);
    label->setPosition(100, 100);
    scene->addChild(label);
    h.run(scene);
    Texture2D* texture = label->getTexture();
    ASSERT_NE(texture, nullptr);
    uint64_t version = texture->version();
    // Two changes before a draw must cost one render: the version stays put until the step, rises
    // by one, and does not move in the idle step after it.
    label->setString("b");
    label->setString("bbbb");
    EXPECT_EQ(texture->version(), version);
    h.step();
    EXPECT_EQ(texture->version(), version + 1);
    h.step();
    EXPECT_EQ(texture->version(), version + 1);
}

TEST(Label, OutlineAndBoldWidenTheInk) {
    harness::Harness h;
    Label* plain = Label::createWithSystemFont("Wide", "arial", 30);
    Label* bold = Label::createWithSystemFont("Wide", "arial", 30);
    bold->enableBold();
    Label* outlined = Label::createWithSystemFont("Wide", "arial", 30);
    // An outline must enlarge the content size too, or the box would be too narrow for it. Bold is
    // compared by ink only.
    outlined->enableOutline(Color4B::BLACK, 2);
    EXPECT_GT(inkedPixels(bold), inkedPixels(plain));
    EXPECT_GT(inkedPixels(outlined), inkedPixels(plain));
    EXPECT_GT(outlined->getContentSize().width, plain->getContentSize().width);
}

TEST(Label, BrokenUtf8AndEmptyTextNeitherCrashNorDraw) {
    harness::Harness h;
    // The bytes 0xff and 0xfe never occur in UTF-8, and 0xe2 0x82 is a three-byte character cut
    // off before its last byte.
    Label* broken = Label::createWithSystemFont("\xff\xfe abc \xe2\x82", "arial", 20, Size(40, 0));
    EXPECT_GT(broken->getContentSize().height, 0);
    EXPECT_FALSE(broken->getLines().empty());
    Label* empty = Label::createWithSystemFont("", "arial", 20);
    EXPECT_EQ(empty->getTexture(), nullptr);
    // A font size of zero and a negative box must still give a width that is not negative.
    Label* zeroSize = Label::createWithSystemFont("x", "arial", 0, Size(-5, -5));
    EXPECT_GE(zeroSize->getContentSize().width, 0);
    Scene* scene = Scene::create();
    scene->addChild(broken);
    scene->addChild(empty);
    scene->addChild(zeroSize);
    // Running the scene draws all three, including the label that has no texture.
    h.run(scene);
}
