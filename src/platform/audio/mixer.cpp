/*
 * Sums the voices into one stereo block for each call of Mix. MixVoice reads a voice's samples,
 * rewinds loops and adds the result at the voice's gain; the sum then passes through the master
 * gain and the limiter. Setting a volume moves only the gain's target, which the next mixed block
 * glides to.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarnwick {
namespace {

/// Below this the sum passes unchanged; above it, it bends smoothly towards full scale, so that
/// sounds that meet never clip.
constexpr float kLimiterKnee = 0.8F;

float Limited(float sample) {
    const float size = std::abs(sample);
    if (size <= kLimiterKnee) return sample;
    const float room = 1 - kLimiterKnee;
    // A sample of -1 is 0.2 over the knee with 0.2 of room: 0.8 + 0.2 * tanh(1) is about 0.95, and
    // copysign makes it negative again.
    return std::copysign(kLimiterKnee + room * std::tanh((size - kLimiterKnee) / room), sample);
}

}  // namespace

void Mixer::Add(Voice voice, std::shared_ptr<SampleSource> source, float volume, bool loop) {
    // Current and target start out equal, so a new voice begins at full volume without a glide.
    _voices[voice] = {std::move(source), {volume, volume}, loop};
}

void Mixer::SetVolume(Voice voice, float volume) {
    const auto found = _voices.find(voice);
    // A voice that has ended was erased by Mix, so an unknown number is ignored.
    if (found != _voices.end()) found->second.gain.target = volume;
}

void Mixer::SetPaused(Voice voice, bool paused) {
    const auto found = _voices.find(voice);
    if (found != _voices.end()) found->second.paused = paused;
}

void Mixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * frames, 0.0F);
    for (auto voice = _voices.begin(); voice != _voices.end();) {
        voice = MixVoice(voice->second, stereo, frames) ? std::next(voice) : _voices.erase(voice);
    }
    for (int frame = 0; frame < frames; ++frame) {
        const float gain = _master.At(frame, frames);
        stereo[2 * frame] = Limited(stereo[2 * frame] * gain);
        stereo[2 * frame + 1] = Limited(stereo[2 * frame + 1] * gain);
    }
    _master.current = _master.target;
}

bool Mixer::MixVoice(Playing& voice, float* stereo, int frames) {
    // Nothing is read while paused, so the voice later goes on from the same sample.
    if (voice.paused) return true;
    thread_local std::vector<float> samples;
    samples.assign(2 * static_cast<std::size_t>(frames), 0.0F);
    int filled = 0;
    bool rewound = false;
    while (filled < frames) {
        const int read = voice.source->Read(samples.data() + 2 * filled, frames - filled);
        filled += read;
        // A short clip may loop several times in one block: 100 frames fill a block of 256 as 100,
        // 100 and 56.
        if (read > 0) rewound = false;
        // An empty clip that loops would otherwise be rewound for ever.
        if (filled == frames || !voice.loop || rewound) break;
        voice.source->Rewind();
        rewound = true;
    }
    for (int frame = 0; frame < filled; ++frame) {
        const float gain = voice.gain.At(frame, frames);
        stereo[2 * frame] += samples[2 * frame] * gain;
        stereo[2 * frame + 1] += samples[2 * frame + 1] * gain;
    }
    voice.gain.current = voice.gain.target;
    // A clip that ends exactly with the block stays until the next one, where it reads nothing and
    // is dropped.
    return filled == frames;
}

}  // namespace tarnwick
