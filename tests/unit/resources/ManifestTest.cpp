// The manifest reader and the sheet packer that the generator and the resource walk share.
#include <gtest/gtest.h>
#include "Manifest.h"
#include "PlistReader.h"
#include "SheetPacker.h"

using namespace artgen;

namespace {

// why is a piece of the expected message, matched as a substring, so the rest of the wording may
// change freely.
struct BadLine {
    const char* line;
    const char* why;
};

TEST(ManifestTest, RejectsBadLinesAndKeepsTheGoodOnes) {
    // Each case breaks one rule. A %d in the name and a range need each other, so either one alone
    // is an error; "3-1" runs backwards and "1-" has no end; "1x" must not be read as 1.
    const BadLine cases[] = {
        {"a.png - file 10", "expected name"},
        {"a.png - shelf 10 10 plate", "unknown place"},
        {"a.png - file 0 10 plate", "needs a size"},
        {"a.png - file 1x 10 plate", "whole numbers"},
        {"a%d.png - file 10 10 plate", "needs a range"},
        {"a.png 1-3 file 10 10 plate", "needs a range"},
        {"a%d.png 3-1 file 10 10 plate", "bad range"},
        {"a%d.png 1- file 10 10 plate", "bad range"},
        {"../a.png - file 10 10 plate", "only fonts"},
        {"..a.png - file 10 10 plate", "inside the resources"},
        {"a.png - file 10 10 button red \"PACK", "unterminated"},
    };
    for (const BadLine& c : cases) {
        const std::string text = std::string("ok.png - sheet 4 4 plate\n") + c.line + "\n";
        Manifest m = parseManifest(text);
        ASSERT_EQ(m.errors.size(), 1u) << c.line;
        EXPECT_NE(m.errors[0].find(c.why), std::string::npos) << c.line << " -> " << m.errors[0];
        EXPECT_NE(m.errors[0].find("line 2"), std::string::npos) << m.errors[0];
        ASSERT_EQ(m.assets.size(), 1u) << c.line;
        EXPECT_EQ(m.assets[0].name, "ok.png");
    }
}

TEST(ManifestTest, ExpandsTemplatesAndKeepsQuotedWords) {
    // The card line ends in "\r\n" while the others end in "\n"; its arguments must still be
    // exactly "red", with no carriage return attached. The comment line and the blank line add
    // neither assets nor errors.
    Manifest m = parseManifest(
        "# comment\n"
        "\n"
        "c_r_%d.png 2-14 card 40 44 rank red\r\n"
        "pack.png - sheet 140 62 button red \"SIDE SHOW\"\n"
        "bgm.mp3 - sound 32000 0 music table\n");
    ASSERT_TRUE(m.errors.empty()) << m.errors[0];
    // The range 2-14 includes both ends and gives 13 cards; the button and the sound make it 15.
    // The cards keep file order, so asset 12 is number 2 + 12 = 14.
    ASSERT_EQ(m.assets.size(), 15u);
    EXPECT_EQ(m.assets.front().name, "c_r_2.png");
    EXPECT_EQ(m.assets.front().index, 2);
    EXPECT_EQ(m.assets[12].name, "c_r_14.png");
    EXPECT_EQ(m.assets[12].args, std::vector<std::string>{"red"});
    EXPECT_EQ(m.assets[13].args, (std::vector<std::string>{"red", "SIDE SHOW"}));
    EXPECT_EQ(m.inSheet("card").size(), 13u);
    EXPECT_EQ(m.inSheet("spriteSheet").size(), 1u);
    // Sounds and both-place pictures are files at the resources root; card frames are not.
    EXPECT_EQ(m.resourceFiles().size(), 1u);
    EXPECT_EQ(m.resourceFiles()[0]->name, "bgm.mp3");
}

TEST(SheetPackerTest, FramesNeverOverlapAndKeepTheirPadding) {
    std::vector<PackedFrame> sizes;
    unsigned seed = 1;
    for (int i = 0; i < 200; ++i) {
        // A fixed seed and unsigned arithmetic, which wraps by definition, give the same sizes on
        // each run. Widths fall in 1 to 300 and heights in 1 to 120.
        seed = seed * 1103515245u + 12345u;
        int w = 1 + static_cast<int>(seed >> 16) % 300, h = 1 + static_cast<int>(seed >> 8) % 120;
        sizes.push_back({"f" + std::to_string(i), 0, 0, w, h});
    }
    // The sheet has to grow past the requested 512: with one pixel of padding on both sides, it
    // needs a width of at least 902.
    sizes.push_back({"wide", 0, 0, 900, 10});  // wider than the sheet: a row of its own
    const PackedSheet sheet = packFrames(sizes, 512, 1);
    ASSERT_EQ(sheet.frames.size(), sizes.size());
    for (size_t i = 0; i < sheet.frames.size(); ++i) {
        const PackedFrame& a = sheet.frames[i];
        // Frames come back in input order, whatever order the packer places them in, so the index
        // pairs a result with its request.
        EXPECT_EQ(a.name, sizes[i].name);
        EXPECT_EQ(a.width, sizes[i].width);
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width + 1, sheet.width);
        EXPECT_LE(a.y + a.height + 1, sheet.height);
        for (size_t j = i + 1; j < sheet.frames.size(); ++j) {
            const PackedFrame& b = sheet.frames[j];
            // Every frame has one pixel of padding of its own, so neighbours are at least two
            // apart: a frame at x 1 with width 10 lets the next one start at 13. Being clear along
            // one axis is enough.
            const bool apart = a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x ||
                               a.y + a.height + 2 <= b.y || b.y + b.height + 2 <= a.y;
            ASSERT_TRUE(apart) << a.name << " touches " << b.name;
        }
    }
}

TEST(SheetPackerTest, PlistDescribesEveryFrameAndTheTexture) {
    // The sheet is written as a property list and read back by readSheetPlist, so writer and
    // reader are checked against each other.
    const PackedSheet sheet =
        packFrames({{"b&c.png", 0, 0, 10, 20}, {"a.png", 0, 0, 30, 5}}, 64, 1);
    const SheetDescription read = readSheetPlist(sheetPlist(sheet, "card.png"));
    ASSERT_TRUE(read.valid);
    EXPECT_EQ(read.format, 2);
    EXPECT_EQ(read.texture, "card.png");
    EXPECT_EQ(read.width, sheet.width);
    EXPECT_EQ(read.height, sheet.height);
    ASSERT_EQ(read.frames.size(), 2u);
    for (const PackedFrame& f : sheet.frames) {
        ASSERT_TRUE(read.frames.count(f.name)) << f.name;  // "&" survives the XML escaping
        const SheetFrame& r = read.frames.at(f.name);
        EXPECT_EQ(r.x, f.x);
        EXPECT_EQ(r.y, f.y);
        EXPECT_EQ(r.width, f.width);
        EXPECT_EQ(r.height, f.height);
        EXPECT_EQ(r.sourceWidth, f.width);
        // The reader reports a missing rotated key as true, so this also proves that the key was
        // written.
        EXPECT_FALSE(r.rotated);
    }
}

}  // namespace
