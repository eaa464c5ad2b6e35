#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"

namespace tarnwick {

/// The scene's way to its sounds: the clips, the listener's master volume, and sounds that play
/// once where no source stays behind to hold them.
class Audio {
public:
    Audio(AudioOutput& output, SoundLibrary& library) : _output(output), _library(library) {}

    AudioOutput& Output() { return _output; }
    const AudioClip& Clip(std::string_view name) { return _library.Get(name); }
    SoundLibrary& Library() { return _library; }

    float MasterVolume() const { return _masterVolume; }
    /// From 0, silence, to 1.
    void SetMasterVolume(float volume);

    void PlayOneShot(const AudioClip& clip, float volume = 1);

private:
    AudioOutput& _output;
    SoundLibrary& _library;
    float _masterVolume = 1;
};

}  // namespace tarnwick
