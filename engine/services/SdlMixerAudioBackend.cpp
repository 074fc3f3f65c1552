/*
 * Plays sound files through SDL_mixer. play takes the decoded chunk from a cache keyed by path,
 * starts it on a free channel and returns an id that maps to that channel. The audio device is
 * opened by the first preload or play; until that succeeds the other calls leave the mixer alone.
 * An id is not removed when its sound ends by itself, but when it is stopped or play reuses its
 * channel.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/services/Audio.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// Every sound is a decoded chunk on its own mixer channel, so music and effects overlap freely.
class SdlMixerAudioBackend : public AudioBackend {
  public:
    ~SdlMixerAudioBackend() override {
        if (!_open) return;
        // Channels stop first, since they still read from the chunks freed next.
        Mix_HaltChannel(-1);
        for (auto& entry : _chunks)
            Mix_FreeChunk(entry.second);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool preload(const std::string& fullPath) override { return chunk(fullPath) != nullptr; }

    AudioId play(const std::string& fullPath, bool loop, float volume) override {
        Mix_Chunk* sound = chunk(fullPath);
        if (!sound) return kInvalidAudioId;
        // Channel -1 asks for the first free one; loop count -1 repeats without end and 0 plays
        // once.
        int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
        if (channel < 0) {
            // All channels busy: make room rather than drop the newest sound.
            Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
            // Mix_AllocateChannels(-1) only reports the count, so 32 busy channels become 64 and
            // this retry can use a new one.
            channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
        }
        if (channel < 0) {
            log("audio: cannot play %s: %s", fullPath.c_str(), Mix_GetError());
            return kInvalidAudioId;
        }
        // Rounds to the mixer's scale of 0 to 128: a volume of 0.3 gives 38.4 + 0.5, cut to 38.
        Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
        // Whatever played on this channel before has ended.
        for (auto it = _channelOf.begin(); it != _channelOf.end();)
            it = it->second == channel ? _channelOf.erase(it) : std::next(it);
        AudioId id = _nextId++;
        _channelOf[id] = channel;
        return id;
    }

    void stop(AudioId id) override {
        int channel = liveChannel(id);
        if (channel >= 0) Mix_HaltChannel(channel);
        _channelOf.erase(id);
    }

    void stopAll() override {
        if (_open) Mix_HaltChannel(-1);
        _channelOf.clear();
    }

    void pauseAll() override {
        if (_open) Mix_Pause(-1);
    }

    void resumeAll() override {
        if (_open) Mix_Resume(-1);
    }

    bool isPlaying(AudioId id) const override { return liveChannel(id) >= 0; }

  private:
    bool ensureOpen() {
        if (_open) return true;
        // A failed open is remembered, so later sounds neither try the device nor log again.
        if (_failed) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log("audio: no audio device (%s); sounds are silent", SDL_GetError());
            _failed = true;
            return false;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        Mix_AllocateChannels(32);
        _open = true;
        return true;
    }

    Mix_Chunk* chunk(const std::string& path) {
        if (!ensureOpen()) return nullptr;
        auto it = _chunks.find(path);
        if (it != _chunks.end()) return it->second;
        Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
        // Failures are not cached, so the next request for this path tries the file again.
        if (!loaded) {
            log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        _chunks[path] = loaded;
        return loaded;
    }

    int liveChannel(AudioId id) const {
        auto it = _channelOf.find(id);
        if (!_open || it == _channelOf.end()) return -1;
        // Mix_Playing also counts a paused channel, so isPlaying stays true after pauseAll.
        return Mix_Playing(it->second) ? it->second : -1;
    }

    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<AudioId, int> _channelOf;
    AudioId _nextId = 1;
    bool _open = false;
    bool _failed = false;
};

}  // namespace

std::unique_ptr<AudioBackend> createSdlMixerAudioBackend() {
    return std::make_unique<SdlMixerAudioBackend>();
}

}  // namespace engine
