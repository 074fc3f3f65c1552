// Walks every name of the manifest and checks the committed file, frame, font or sound.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>

#include "PlistReader.h"
#include "ResourceFiles.h"
#include "engine/services/Audio.h"
#include "engine/services/FileUtils.h"

using artgen::Asset;
using artgen::Place;

namespace {

TEST(ResourceWalkTest, ManifestReadsCleanly) {
    const artgen::Manifest& m = projectManifest();
    ASSERT_TRUE(m.errors.empty()) << m.errors.front();
    // The other tests loop over the assets and would pass without checking anything if the list
    // were short or empty; this floor prevents that.
    EXPECT_GT(m.assets.size(), 190u);
}

TEST(ResourceWalkTest, EveryFilePictureIsATruecolourPngOfItsListedSize) {
    for (const Asset* a : projectManifest().resourceFiles()) {
        if (!artgen::isPicture(a->place)) continue;
        // A missing file reads as no bytes and so comes back invalid, which is why one message
        // covers both cases.
        const PngInfo png = readPngHeader(readBytes(resourcesDir() + "/" + a->name));
        ASSERT_TRUE(png.valid) << a->name << " is missing or not a PNG";
        EXPECT_EQ(png.width, a->width) << a->name;
        EXPECT_EQ(png.height, a->height) << a->name;
        // Cairo drops the alpha channel of pictures that are opaque throughout.
        EXPECT_TRUE(png.colourType == 6 || png.colourType == 2) << a->name;
    }
}

// Both sheets: every listed frame is there at its size, inside the texture, never rotated,
// never touching another frame, and the sheet holds nothing the manifest does not list.
TEST(ResourceWalkTest, EverySheetNameIsAFrameOfItsListedSize) {
    for (const char* sheet : {"card", "spriteSheet"}) {
        // Names the sheet in each failure below, since both go through the same checks.
        SCOPED_TRACE(sheet);
        const std::vector<uint8_t> xml = readBytes(resourcesDir() + "/" + sheet + ".plist");
        const SheetDescription d = readSheetPlist(std::string(xml.begin(), xml.end()));
        ASSERT_TRUE(d.valid);
        EXPECT_EQ(d.format, 2);
        // Asserted rather than expected, because the name is used to open the texture on the next
        // line.
        ASSERT_EQ(d.texture, std::string(sheet) + ".png");
        const PngInfo png = readPngHeader(readBytes(resourcesDir() + "/" + d.texture));
        ASSERT_TRUE(png.valid);
        EXPECT_EQ(png.width, d.width);
        EXPECT_EQ(png.height, d.height);
        const auto listed = projectManifest().inSheet(sheet);
        // Equal counts, together with finding each listed name below, leave no room for a frame
        // the manifest does not know.
        EXPECT_EQ(d.frames.size(), listed.size());
        for (const Asset* a : listed) {
            auto it = d.frames.find(a->name);
            ASSERT_NE(it, d.frames.end()) << a->name;
            const SheetFrame& f = it->second;
            EXPECT_EQ(f.width, a->width) << a->name;
            EXPECT_EQ(f.height, a->height) << a->name;
            EXPECT_EQ(f.sourceWidth, a->width) << a->name;
            EXPECT_FALSE(f.rotated) << a->name;
            // x and y start at 1, and the strict comparisons keep a pixel free on the right and at
            // the bottom. In a sheet 512 wide, a frame 10 wide can start at 501 at the latest.
            EXPECT_TRUE(f.x >= 1 && f.y >= 1 && f.x + f.width < d.width &&
                        f.y + f.height < d.height)
                << a->name << " leaves the texture or its padding";
        }
        // Starting b just after a compares each pair once and never a frame with itself.
        for (auto a = d.frames.begin(); a != d.frames.end(); ++a)
            for (auto b = std::next(a); b != d.frames.end(); ++b) {
                const SheetFrame &p = a->second, &q = b->second;
                // The strict comparison asks for at least one free pixel between two frames: one
                // at x 1 with width 10 ends before 11, so its neighbour may start at 12.
                const bool apart = p.x + p.width < q.x || q.x + q.width < p.x ||
                                   p.y + p.height < q.y || q.y + q.height < p.y;
                EXPECT_TRUE(apart) << a->first << " touches " << b->first;
            }
    }
}

// The last name of each template and a few plain names the screens build by hand, looked up
// by the rule the screens use: a file at the root or a frame of one of the sheets.
TEST(ResourceWalkTest, NamesTheScreensFormatResolve) {
    const char* names[] = {"c_r_14.png",
                           "c_b_2.png",
                           "c_b_10.png",
                           "ic_diamond.png",
                           "king.png",
                           "table5.png",
                           "profile6.png",
                           "profile_selected6.png",
                           "day6b.png",
                           "day6c.png",
                           "tipAnim8.png",
                           "winAnimate4.png",
                           "leaveOptionBtn4.png",
                           "3pattiOption3.png",
                           "Ace3.png",
                           "gift7.png",
                           "checkbox1.png",
                           "checkbox2.png",
                           "gamePlayBg2.png",
                           "chatLine.png"};
    // Frame names of both sheets are pooled, since a name may come from either one.
    std::set<std::string> frames;
    for (const char* sheet : {"card", "spriteSheet"}) {
        const std::vector<uint8_t> xml = readBytes(resourcesDir() + "/" + sheet + ".plist");
        // The loop binds to a member of the returned description, which keeps that whole temporary
        // alive until the loop ends. An unreadable sheet simply adds no names, and the lookups
        // below then fail.
        for (auto& f : readSheetPlist(std::string(xml.begin(), xml.end())).frames)
            frames.insert(f.first);
    }
    for (const char* name : names)
        EXPECT_TRUE(frames.count(name) || std::filesystem::exists(resourcesDir() + "/" + name))
            << name;
}

TEST(ResourceWalkTest, FontsCoverLatinAndTheRupeeSign) {
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    int fonts = 0;
    for (const Asset& a : projectManifest().assets) {
        if (a.place != Place::Font) continue;
        ++fonts;
        FT_Face face;
        ASSERT_EQ(FT_New_Face(library, (resourcesDir() + "/" + a.name).c_str(), 0, &face), 0)
            << a.name;
        // FreeType returns glyph index 0 for a character the font lacks. U+20B9 is the rupee sign
        // that the amounts need.
        for (FT_ULong c : {FT_ULong('A'), FT_ULong('z'), FT_ULong('0'), FT_ULong(0x20B9)})
            EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << a.name << " lacks U+" << std::hex << c;
        // Each face is released before the library that owns it.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    // Pins the number of fonts, so a manifest that lost its font lines cannot pass with an empty
    // loop.
    EXPECT_EQ(fonts, 3);
}

// Sounds decode through the engine's real mixer backend (dummy audio driver in tests).
TEST(ResourceWalkTest, SoundsAreMp3sTheEngineDecodes) {
    // preload below gets bare names, so the engine has to know the folder; mp3Seconds reads the
    // same files by full path.
    engine::FileUtils::getInstance().setSearchPaths({resourcesDir()});
    engine::Audio& audio = engine::Audio::getInstance();
    audio.setBackend(engine::createSdlMixerAudioBackend());
    for (const Asset& a : projectManifest().assets) {
        if (a.place != Place::Sound) continue;
        // For sounds, the manifest's width holds the length in milliseconds: 32000 allows more
        // than 31.99 and less than 32.2 seconds. There is more room above because an MP3 consists
        // of whole frames, about 26 ms each at 44100 Hz. A stream that cannot be read gives -1 and
        // fails the lower bound.
        const double seconds = mp3Seconds(readBytes(resourcesDir() + "/" + a.name));
        EXPECT_GT(seconds, a.width / 1000.0 - 0.01) << a.name;
        EXPECT_LT(seconds, a.width / 1000.0 + 0.2) << a.name;
        // Music has a minimum length of its own, so shortening it in both the manifest and the
        // file still fails.
        if (a.painter == "music") {
            EXPECT_GE(seconds, 30.0) << a.name;
        }
        EXPECT_TRUE(audio.preload(a.name)) << a.name;
    }
    // The audio object is shared, so it is shut down here instead of being left running with this
    // backend.
    audio.end();
}

}  // namespace
