#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Manifest.h"

namespace artgen {

constexpr int kSampleRate = 44100;

// Mono samples in -1..1 for a sound entry of the manifest (painter click, chime, carddrop or
// music); empty for an unknown kind. The same entry always gives the same samples.
std::vector<float> synthesize(const Asset& sound);

// A music loop: `kind` "table" or "lobby", `milliseconds` long. The end runs
// into the start without a step, so it can repeat.
std::vector<float> musicLoop(const std::string& kind, int milliseconds);

// Tiny deterministic noise source (the same on every machine).
class Noise {
  public:
    explicit Noise(uint32_t seed) : _state(seed) {}
    float next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>((_state >> 8) & 0xffff) / 32768.0f - 1.0f;
    }

  private:
    uint32_t _state;
};

}  // namespace artgen
