// Music loops: pads, bass, a plucked melody and hand drums over a fixed chord cycle.
#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace artgen {
namespace {

struct Style {
    double bpm;
    std::vector<int> chordRoots;  // MIDI notes, one chord per bar
    std::vector<bool> minor;
    std::vector<int> scale;  // melody notes as MIDI numbers
    uint32_t seed;
};

Style styleFor(const std::string& kind) {
    if (kind == "lobby")  // brighter, quicker: C G Am F
        return {120, {48, 43, 45, 41}, {false, false, true, false}, {72, 74, 76, 79, 81, 84}, 5};
    // The table: calmer, minor: Am F C G
    return {90, {45, 41, 48, 43}, {true, false, false, false}, {69, 72, 74, 76, 79, 81}, 3};
}

double freq(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void addPad(std::vector<float>& out, double start, double length, int midi, double amp) {
    const double release = 0.6, f = freq(midi);
    const size_t s0 = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>((length + release) * kSampleRate);
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double env = std::min(1.0, t / 0.35);
        if (t > length) env *= std::max(0.0, 1 - (t - length) / release);
        double v = std::sin(2 * M_PI * f * t) + std::sin(2 * M_PI * f * 1.004 * t) +
                   0.3 * std::sin(2 * M_PI * f * 2 * t);
        out[s0 + i] += static_cast<float>(amp * env * v / 2.3);
    }
}

// A plucked string: harmonics that fade faster the higher they are, with a slight bend.
void addPluck(std::vector<float>& out, double start, int midi, double amp, double decay) {
    const double f = freq(midi), length = 4.0 / decay;
    const size_t s0 = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>(length * kSampleRate);
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double bend = 1 + 0.01 * std::exp(-t * 30);
        double v = 0;
        for (int h = 1; h <= 5; ++h)
            v += std::sin(2 * M_PI * f * h * bend * t) * std::exp(-t * decay * h) / h;
        out[s0 + i] += static_cast<float>(amp * std::min(1.0, t * 800) * v);
    }
}

void addDrum(std::vector<float>& out, double start, bool low, double amp, Noise& noise) {
    const double length = low ? 0.35 : 0.12;
    const size_t s0 = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>(length * kSampleRate);
    for (size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double v = low ? std::sin(2 * M_PI * (95 - 60 * t) * t) * std::exp(-t * 11)
                       : std::sin(2 * M_PI * 420 * t) * std::exp(-t * 40) +
                             0.3 * noise.next() * std::exp(-t * 90);
        out[s0 + i] += static_cast<float>(amp * std::min(1.0, t * 1500) * v);
    }
}

// The scale degree closest to a MIDI note.
size_t nearestStep(const std::vector<int>& scale, int midi) {
    size_t best = 0;
    for (size_t i = 1; i < scale.size(); ++i)
        if (std::abs(scale[i] - midi) < std::abs(scale[best] - midi)) best = i;
    return best;
}

}  // namespace

std::vector<float> musicLoop(const std::string& kind, int milliseconds) {
    const Style style = styleFor(kind);
    const size_t length = static_cast<size_t>(kSampleRate) * milliseconds / 1000;
    const double beat = 60.0 / style.bpm, bar = 4 * beat;
    const int bars = static_cast<int>(milliseconds / 1000.0 / bar);
    // Rendered with four seconds of overhang, which then wraps onto the start.
    std::vector<float> out(length + 4 * kSampleRate, 0.0f);
    Noise noise(style.seed);
    size_t melody = 0;  // index into the scale of the last melody note
    for (int b = 0; b < bars; ++b) {
        const size_t c = static_cast<size_t>(b) % style.chordRoots.size();
        const int root = style.chordRoots[c];
        const double t0 = b * bar;
        for (int interval : {0, style.minor[c] ? 3 : 4, 7})
            addPad(out, t0, bar, root + 12 + interval, 0.05);
        addPluck(out, t0, root - 12, 0.28, 3);
        addPluck(out, t0 + 2 * beat, root - 12 + 7, 0.2, 3);
        for (int q = 0; q < 8; ++q) {
            const double t = t0 + q * beat / 2;
            if (q % 4 == 0) addDrum(out, t, true, 0.3, noise);
            if (q % 2 == 1 || q == 6) addDrum(out, t, false, 0.12, noise);
            // Melody: chord tones on the beats, stepwise scale notes between them, a rest now
            // and then and a held last beat every fourth bar, so phrases end.
            const float pick = noise.next();
            if (b % 4 == 3 && q >= 5) continue;
            if (q % 2 == 0) {
                const int tones[3] = {0, style.minor[c] ? 3 : 4, 7};
                const int tone = root + 24 + tones[static_cast<int>((pick + 1) * 1.5f) % 3];
                addPluck(out, t, tone, q == 0 ? 0.13 : 0.1, 4);
                melody = nearestStep(style.scale, tone);
            } else if (pick > -0.3f) {
                melody = std::min(style.scale.size() - 1,
                                  pick > 0.35f ? melody + 1 : (melody > 0 ? melody - 1 : 1));
                addPluck(out, t, style.scale[melody], 0.08, 5);
            }
        }
    }
    for (size_t i = length; i < out.size(); ++i)
        out[i - length] += out[i];
    out.resize(length);
    float peak = 0;
    for (float v : out)
        peak = std::max(peak, std::fabs(v));
    const float gain = peak > 0 ? 0.8f / peak : 1.0f;
    // A 25 ms dip at the seam: a player that pads the MP3 with silence then loops without a click.
    const size_t fade = kSampleRate / 40;
    for (size_t i = 0; i < length; ++i) {
        float env = 1;
        if (i < fade) env = 0.5f - 0.5f * std::cos(static_cast<float>(M_PI) * i / fade);
        if (length - 1 - i < fade)
            env = 0.5f - 0.5f * std::cos(static_cast<float>(M_PI) * (length - 1 - i) / fade);
        out[i] *= gain * env;
    }
    return out;
}

}  // namespace artgen
