/*
 * Resolves sound names to full paths and passes requests on to whichever backend is installed. If
 * none is there when one is needed, backend() creates a RecordingAudioBackend, which logs calls
 * and tracks started ids without making sound. A name that can't be resolved is logged and never
 * reaches the backend.
 */
#include "engine/services/Audio.h"

#include <algorithm>

#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {

Audio& Audio::getInstance() {
    static Audio instance;
    return instance;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = std::move(backend);
}

// Creates the fallback on demand, so this also applies after end(): the next play or stop gets a
// new recording backend, not the one released.
AudioBackend& Audio::backend() {
    if (!_backend) _backend = std::make_unique<RecordingAudioBackend>();
    return *_backend;
}

namespace {

std::string locate(const std::string& file) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) log("audio: %s not found; not played", file.c_str());
    return path;
}

}  // namespace

bool Audio::preload(const std::string& file) {
    std::string path = locate(file);
    return !path.empty() && backend().preload(path);
}

AudioId Audio::play(const std::string& file, bool loop, float volume) {
    std::string path = locate(file);
    if (path.empty()) return kInvalidAudioId;
    return backend().play(path, loop, std::clamp(volume, 0.0f, 1.0f));
}

void Audio::stop(AudioId id) {
    backend().stop(id);
}
void Audio::stopAll() {
    backend().stopAll();
}
void Audio::pauseAll() {
    backend().pauseAll();
}
void Audio::resumeAll() {
    backend().resumeAll();
}
// Reads the pointer directly, as asking shouldn't create a backend; without one nothing is
// playing.
bool Audio::isPlaying(AudioId id) const {
    return _backend && _backend->isPlaying(id);
}
void Audio::end() {
    _backend.reset();
}

void RecordingAudioBackend::record(Call::Kind kind, AudioId id) {
    _calls.push_back({kind, "", false, 0.0f, id});
}

bool RecordingAudioBackend::preload(const std::string& fullPath) {
    _calls.push_back({Call::Kind::Preload, fullPath, false, 0.0f, kInvalidAudioId});
    return true;
}

AudioId RecordingAudioBackend::play(const std::string& fullPath, bool loop, float volume) {
    AudioId id = _nextId++;
    _calls.push_back({Call::Kind::Play, fullPath, loop, volume, id});
    // Nothing here ends a sound by itself: even one that doesn't loop counts as playing until
    // stop, stopAll or clear.
    _playing.push_back(id);
    return id;
}

void RecordingAudioBackend::stop(AudioId id) {
    record(Call::Kind::Stop, id);
    // An unknown id removes nothing, but the call is still recorded.
    _playing.erase(std::remove(_playing.begin(), _playing.end(), id), _playing.end());
}

void RecordingAudioBackend::stopAll() {
    record(Call::Kind::StopAll);
    _playing.clear();
    _paused = false;
}

void RecordingAudioBackend::pauseAll() {
    record(Call::Kind::PauseAll);
    _paused = true;
}

void RecordingAudioBackend::resumeAll() {
    record(Call::Kind::ResumeAll);
    _paused = false;
}

// Pausing leaves the list alone, so paused sounds still count as playing.
bool RecordingAudioBackend::isPlaying(AudioId id) const {
    return std::find(_playing.begin(), _playing.end(), id) != _playing.end();
}

std::vector<std::string> RecordingAudioBackend::playedPaths() const {
    std::vector<std::string> paths;
    for (const auto& call : _calls)
        if (call.kind == Call::Kind::Play) paths.push_back(call.path);
    return paths;
}

// _nextId isn't reset, so ids handed out earlier aren't reused for later sounds.
void RecordingAudioBackend::clear() {
    _calls.clear();
    _playing.clear();
    _paused = false;
}

}  // namespace engine
