/*
 * Checks playback through the shared Audio instance, first with a backend that records what
 * reaches it and then with the SDL mixer. SetUp writes a playable WAV and an undecodable file into
 * a temporary folder and makes that folder the sole search path, so the tests can play by bare
 * name. A test installs its backend before it plays anything. TearDown ends the audio and puts the
 * earlier search paths back, because both shared objects outlive the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "TestSupport.h"
#include "engine/services/Audio.h"
#include "engine/services/FileUtils.h"

using engine::Audio;
using engine::kInvalidAudioId;
using engine::RecordingAudioBackend;

namespace {

// A short 16-bit mono PCM WAV of silence.
std::vector<uint8_t> silentWav(int samples) {
    // Appends the low bytes of x, least significant first, as WAV requires: le(w, 22050, 4) adds
    // 22 56 00 00 in hex.
    auto le = [](std::vector<uint8_t>& v, uint32_t x, int bytes) {
        for (int i = 0; i < bytes; ++i)
            v.push_back(static_cast<uint8_t>(x >> (8 * i)));
    };
    std::vector<uint8_t> w;
    uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    for (char c : std::string("RIFF"))
        w.push_back(c);
    // The RIFF size leaves out the file's first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36. SetUp's 44100 samples give 88200 data bytes, so 88236 here.
    le(w, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt "))
        w.push_back(c);
    le(w, 16, 4);
    le(w, 1, 2);          // PCM
    le(w, 1, 2);          // mono
    le(w, 22050, 4);      // rate
    le(w, 22050 * 2, 4);  // bytes per second
    le(w, 2, 2);
    le(w, 16, 2);
    for (char c : std::string("data"))
        w.push_back(c);
    le(w, dataBytes, 4);
    w.resize(w.size() + dataBytes, 0);
    return w;
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& files = engine::FileUtils::getInstance();
        saved = files.getSearchPaths();
        files.setSearchPaths({dir.path()});
        ASSERT_TRUE(files.writeFileAtomically(dir.path() + "bgm.wav", silentWav(22050 * 2)));
        ASSERT_TRUE(files.writeStringAtomically(dir.path() + "broken.mp3", "not a sound at all"));
    }
    void TearDown() override {
        Audio::getInstance().end();
        engine::FileUtils::getInstance().setSearchPaths(saved);
    }
    testsupport::TempDir dir;
    std::vector<std::string> saved;
};

}  // namespace

TEST_F(AudioTest, RecordingBackendSeesResolvedPlaysInOrder) {
    auto owned = std::make_unique<RecordingAudioBackend>();
    // Ownership moves into Audio below, so the raw pointer is good only while Audio holds this
    // backend.
    RecordingAudioBackend* rec = owned.get();
    Audio& audio = Audio::getInstance();
    audio.setBackend(std::move(owned));

    int a = audio.play("bgm.wav", true, 2.0f);
    int b = audio.play("bgm.wav", false, -1.0f);
    EXPECT_NE(a, b);
    EXPECT_TRUE(audio.isPlaying(a));
    EXPECT_EQ(rec->playedPaths(),
              (std::vector<std::string>{dir.path() + "bgm.wav", dir.path() + "bgm.wav"}));
    ASSERT_EQ(rec->calls().size(), 2u);
    EXPECT_TRUE(rec->calls()[0].loop);
    EXPECT_FLOAT_EQ(rec->calls()[0].volume, 1.0f);  // clamped
    EXPECT_FLOAT_EQ(rec->calls()[1].volume, 0.0f);

    audio.pauseAll();
    EXPECT_TRUE(rec->isPaused());
    audio.resumeAll();
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_EQ(rec->calls().back().kind, RecordingAudioBackend::Call::Kind::StopAll);
}

TEST_F(AudioTest, MissingFileLogsOnceAndPlaysNothing) {
    auto owned = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* rec = owned.get();
    Audio::getInstance().setBackend(std::move(owned));
    testsupport::LogCapture capture;
    EXPECT_EQ(Audio::getInstance().play("nothing.mp3"), kInvalidAudioId);
    EXPECT_FALSE(Audio::getInstance().preload("nothing.mp3"));
    // One mention for the failed play and one for the failed preload.
    EXPECT_EQ(capture.count("nothing.mp3"), 2);
    EXPECT_TRUE(rec->calls().empty());
}

// SDL_AUDIODRIVER=dummy: a real mixer without a sound card.
TEST_F(AudioTest, SdlMixerPlaysOverlappingSoundsAndRejectsUndecodableFiles) {
    Audio& audio = Audio::getInstance();
    audio.setBackend(engine::createSdlMixerAudioBackend());
    ASSERT_TRUE(audio.preload("bgm.wav"));
    int music = audio.play("bgm.wav", true);
    int effect = audio.play("bgm.wav");
    ASSERT_NE(music, kInvalidAudioId);
    ASSERT_NE(effect, kInvalidAudioId);
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_TRUE(audio.isPlaying(effect));
    audio.pauseAll();
    audio.resumeAll();
    // Both ids come from the same file, so stopping one must leave the other playing.
    audio.stop(effect);
    EXPECT_FALSE(audio.isPlaying(effect));
    EXPECT_TRUE(audio.isPlaying(music));
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(music));

    // Capturing starts here so that log lines from the steps above are not counted.
    testsupport::LogCapture capture;
    EXPECT_EQ(audio.play("broken.mp3"), kInvalidAudioId);
    EXPECT_EQ(capture.count("broken.mp3"), 1);
}
