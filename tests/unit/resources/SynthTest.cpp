// The synthesised sounds: in range, audible, ending in silence, and music that loops clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ResourceFiles.h"
#include "Synth.h"

using artgen::Asset;

namespace {

TEST(SynthTest, EverySoundIsAudibleUnclippedAndEndsQuietly) {
    int sounds = 0;
    for (const Asset& a : projectManifest().assets) {
        if (a.place != artgen::Place::Sound) continue;
        ++sounds;
        const std::vector<float> s = artgen::synthesize(a);
        ASSERT_EQ(s.size(), static_cast<size_t>(artgen::kSampleRate) * a.width / 1000) << a.name;
        float peak = 0;
        for (float v : s)
            peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.2f) << a.name;
        EXPECT_LE(peak, 1.0f) << a.name << " would clip";
        // A sound cut off loud ends in a click.
        EXPECT_LT(std::fabs(s.back()), 0.01f) << a.name;
    }
    EXPECT_EQ(sounds, 5);
}

TEST(SynthTest, MusicLoopsWithoutAStepAtTheSeam) {
    for (const char* kind : {"table", "lobby"}) {
        const std::vector<float> s = artgen::musicLoop(kind, 32000);
        ASSERT_FALSE(s.empty());
        EXPECT_LT(std::fabs(s.front()), 0.01f) << kind;
        EXPECT_LT(std::fabs(s.back() - s.front()), 0.01f) << kind;
        // Loud in the middle: the dip at the seam is short, the loop is not mostly fade.
        float middle = 0;
        for (size_t i = s.size() / 2; i < s.size() / 2 + artgen::kSampleRate; ++i)
            middle = std::max(middle, std::fabs(s[i]));
        EXPECT_GT(middle, 0.2f) << kind;
    }
    EXPECT_NE(artgen::musicLoop("table", 2000), artgen::musicLoop("lobby", 2000));
}

TEST(SynthTest, UnknownKindGivesNoSamples) {
    Asset a;
    a.painter = "trumpet";
    a.width = 100;
    EXPECT_TRUE(artgen::synthesize(a).empty());
}

}  // namespace
