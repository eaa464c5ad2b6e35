#include "platform/audio/audio.h"

#include <algorithm>

namespace tarnwick {

AudioOutput::Voice SilentAudio::Start(const AudioClip& clip, float /*volume*/, bool /*loop*/) {
    // The latest are enough, and a long run of the rig stays small.
    if (started.size() == kRemembered) started.erase(started.begin());
    started.push_back(clip.name);
    return ++_voices;
}

void Audio::SetMasterVolume(float volume) {
    _masterVolume = std::clamp(volume, 0.0F, 1.0F);
    _output.SetMasterVolume(_masterVolume);
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    if (!clip.file.empty()) _output.Start(clip, volume, /*loop=*/false);
}

}  // namespace tarnwick
