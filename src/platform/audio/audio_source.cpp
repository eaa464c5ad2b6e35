/*
 * Turns calls on a scene object into one voice at the audio output. The voice is held from Play
 * until Stop, even after its clip has run out, so IsPlaying works out the end from the clock and
 * the clip's length.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", _volume);
    fields("loop", loop);
}

AudioOutput& AudioSource::Output() const {
    return GetScene().Service<Audio>().Output();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0F, 1.0F);
    if (_voice) Output().SetVolume(*_voice, _volume);
}

void AudioSource::Play() {
    Stop();
    ++_starts;
    // A missing clip leaves no voice, so IsPlaying stays false.
    if (!clip || clip->file.empty()) return;
    _voice = Output().Start(*clip, _volume, loop);
    _startedAt = GetScene().clock.Now();
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    // With _starts at 4, Stop makes it 5 and the capture takes 6. A later Stop or Play raises it
    // further, and the callback then does nothing.
    After(seconds, [this, start = ++_starts] {
        if (start == _starts) Play();
    });
}

void AudioSource::Stop() {
    ++_starts;
    _paused = false;
    if (_voice) Output().Stop(*std::exchange(_voice, std::nullopt));
}

void AudioSource::Pause() {
    if (!_voice || _paused) return;
    _paused = true;
    Output().SetPaused(*_voice, true);
}

bool AudioSource::IsPlaying() const {
    if (!_voice || _paused) return false;
    return loop || GetScene().clock.Now() < _startedAt + ToTicks(clip->seconds);
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace tarnwick
