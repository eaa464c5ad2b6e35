#pragma once

#include <map>
#include <memory>

#include "platform/audio/audio_output.h"

namespace tarnwick {

/// Samples of one clip, two channels interleaved, at the output's rate.
class SampleSource {
public:
    virtual ~SampleSource() = default;
    /// Fills up to `frames` frames, and fewer only at the end of the clip.
    virtual int Read(float* stereo, int frames) = 0;
    virtual void Rewind() = 0;
};

/// Adds the voices up. Each change of volume glides over the next block of samples, so that no
/// change clicks. It has no lock of its own: its owner keeps the audio thread out while it calls
/// anything but `Mix`.
class Mixer {
public:
    using Voice = AudioOutput::Voice;

    void Add(Voice voice, std::shared_ptr<SampleSource> source, float volume, bool loop);
    void SetVolume(Voice voice, float volume);
    void SetPaused(Voice voice, bool paused);
    void Remove(Voice voice) { _voices.erase(voice); }
    void Clear() { _voices.clear(); }
    void SetMasterVolume(float volume) { _master.target = volume; }
    int VoiceCount() const { return static_cast<int>(_voices.size()); }

    /// Writes the next `frames` frames of the sum, and lets voices that have ended go.
    void Mix(float* stereo, int frames);

private:
    /// A volume on its way from `current` to `target`.
    struct Gain {
        float current = 0;
        float target = 0;

        float At(int frame, int frames) const {
            return current +
                   (target - current) * static_cast<float>(frame + 1) / static_cast<float>(frames);
        }
    };

    struct Playing {
        std::shared_ptr<SampleSource> source;
        Gain gain;
        bool loop = false;
        bool paused = false;
    };

    /// False once a voice that does not loop has run out.
    bool MixVoice(Playing& voice, float* stereo, int frames);

    std::map<Voice, Playing> _voices;
    Gain _master{1, 1};
};

}  // namespace tarnwick
