#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace tarnwick {

class Log;

/// The sound card, through SDL, with clips decoded from Ogg Vorbis. Short clips are decoded once
/// and kept; music streams from its file. Without a sound card the game plays on in silence.
class SdlAudio final : public AudioOutput {
public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;

    Voice Start(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    void StopAll() override;
    void SetMasterVolume(float volume) override;
    void EndFrame() override;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace tarnwick
