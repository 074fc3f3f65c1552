#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One playing sound. Ids start at 1; kInvalidAudioId means nothing was started.
using AudioId = int;
constexpr AudioId kInvalidAudioId = -1;

// What actually makes the sound. The SDL2_mixer backend plays through the sound card; the
// recording backend plays nothing and remembers every call so tests can see what was played.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // False when the file cannot be found or decoded.
    virtual bool preload(const std::string& fullPath) = 0;
    // Returns kInvalidAudioId when the file cannot be played.
    virtual AudioId play(const std::string& fullPath, bool loop, float volume) = 0;
    virtual void stop(AudioId id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool isPlaying(AudioId id) const = 0;
};

// Music and effects alike are plain sounds; several play at once. Names are resolved through
// FileUtils. A missing or unreadable file gives one log line and no sound. Main thread only.
class Audio {
  public:
    static Audio& getInstance();

    // Installs a backend (the runner installs the SDL one; without one, a recording backend
    // is used so a headless build stays silent).
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend();

    bool preload(const std::string& file);
    // `volume` is clamped to 0..1.
    AudioId play(const std::string& file, bool loop = false, float volume = 1.0f);
    void stop(AudioId id);
    void stopAll();
    void pauseAll();
    void resumeAll();
    bool isPlaying(AudioId id) const;

    // Releases the backend (and the audio device).
    void end();

  private:
    Audio() = default;
    std::unique_ptr<AudioBackend> _backend;
};

// SDL2_mixer: opens the audio device on first use; a device that cannot be opened gives one
// log line and a silent backend.
std::unique_ptr<AudioBackend> createSdlMixerAudioBackend();

// Plays nothing; remembers calls in order.
class RecordingAudioBackend : public AudioBackend {
  public:
    struct Call {
        enum class Kind { Preload, Play, Stop, StopAll, PauseAll, ResumeAll } kind;
        std::string path;  // Preload and Play
        bool loop = false;
        float volume = 0.0f;
        AudioId id = kInvalidAudioId;
    };

    bool preload(const std::string& fullPath) override;
    AudioId play(const std::string& fullPath, bool loop, float volume) override;
    void stop(AudioId id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPlaying(AudioId id) const override;

    const std::vector<Call>& calls() const { return _calls; }
    // Paths passed to play, in order.
    std::vector<std::string> playedPaths() const;
    bool isPaused() const { return _paused; }
    void clear();

  private:
    void record(Call::Kind kind, AudioId id = kInvalidAudioId);

    std::vector<Call> _calls;
    std::vector<AudioId> _playing;
    AudioId _nextId = 1;
    bool _paused = false;
};

}  // namespace engine
