#pragma once

#include <optional>

#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"
#include "platform/time/clock.h"

namespace tarnwick {

class Audio;
struct AudioClip;

/// Plays one clip at a time from its object, and stops when the object goes.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    const AudioClip* clip = nullptr;
    bool loop = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// From the start, in place of whatever it was playing.
    void Play();
    /// Plays after the delay, unless the source is stopped or played again before then.
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    /// Playing and not paused; a clip that does not loop stops playing at its end.
    bool IsPlaying() const;

protected:
    void OnDestroy() override;

private:
    AudioOutput& Output() const;

    float _volume = 1;
    std::optional<AudioOutput::Voice> _voice;
    Ticks _startedAt = 0;
    bool _paused = false;
    /// Tells a delayed start that it was overtaken.
    int _starts = 0;
};

}  // namespace tarnwick
