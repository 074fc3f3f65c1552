// The three short effects; the music loops are in Music.cpp.
#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace artgen {
namespace {

std::vector<float> click(int ms) {
    // Widening to size_t first keeps the product from overflowing int, which would happen above
    // about 48 seconds. 50 ms gives 2205 samples.
    std::vector<float> out(static_cast<size_t>(kSampleRate) * ms / 1000);
    Noise noise(7);
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Each step moves 35% of the way to the new noise value, which smooths out the fastest
        // changes.
        low += 0.35f * (noise.next() - low);  // a soft, lowpassed tick
        double body = std::sin(2 * M_PI * 1800 * t) * std::exp(-t * 140);
        double snap = low * std::exp(-t * 400);
        out[i] = static_cast<float>(0.55 * body + 0.5 * snap);
    }
    return out;
}

// Two bell tones a fifth apart, the second entering late.
std::vector<float> chime(int ms) {
    std::vector<float> out(static_cast<size_t>(kSampleRate) * ms / 1000);
    const double notes[2] = {880.0, 1318.5};
    const double starts[2] = {0.0, 0.12};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate, v = 0;
        for (int n = 0; n < 2; ++n) {
            // u is the time since this tone's own start, so the late tone begins its attack and
            // decay from zero at 0.12 s.
            double u = t - starts[n];
            if (u < 0) continue;
            // The attack reaches full level after 2.5 ms; starting from zero avoids a click.
            double env = std::min(1.0, u * 400) * std::exp(-u * 5.5);
            v += env * (std::sin(2 * M_PI * notes[n] * u) +
                        0.35 * std::sin(2 * M_PI * notes[n] * 2.76 * u) * std::exp(-u * 6) +
                        0.15 * std::sin(2 * M_PI * notes[n] * 5.4 * u) * std::exp(-u * 12));
        }
        out[i] = static_cast<float>(0.38 * v);
    }
    return out;
}

// A card landing on felt: a short papery swish and a dull tap.
std::vector<float> cardDrop(int ms) {
    std::vector<float> out(static_cast<size_t>(kSampleRate) * ms / 1000);
    Noise noise(11);
    float band = 0, prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        float n = noise.next();
        band += 0.5f * (n - band);
        // The difference between neighbouring smoothed values removes the low end, leaving a band
        // of noise from the two filters together.
        float high = band - prev;
        prev = band;
        double swish = high * std::min(1.0, t * 300) * std::exp(-t * 45);
        // The phase has a t squared term, so the pitch falls as 160 - 600t: 160 Hz at the start
        // and 130 Hz after 50 ms, by which time the decay has cut the level to about 5%.
        double tap = std::sin(2 * M_PI * (160 - 300 * t) * t) * std::exp(-t * 60);
        out[i] = static_cast<float>(0.9 * swish + 0.5 * tap);
    }
    return out;
}

}  // namespace

// For sounds the entry's width field holds the length in milliseconds. An unknown painter gives an
// empty vector, which main treats as an error.
std::vector<float> synthesize(const Asset& sound) {
    if (sound.painter == "click") return click(sound.width);
    if (sound.painter == "chime") return chime(sound.width);
    if (sound.painter == "carddrop") return cardDrop(sound.width);
    if (sound.painter == "music")
        return musicLoop(sound.args.empty() ? "" : sound.args[0], sound.width);
    return {};
}

}  // namespace artgen
