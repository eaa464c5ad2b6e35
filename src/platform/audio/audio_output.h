#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {

struct AudioClip;

/// Where the game's sounds go: a sound card, or nowhere. Voices are the clips now playing.
/// Changes take effect together at the end of the frame, so that voices started in one frame
/// start on the same sample and stay in step.
class AudioOutput {
public:
    using Voice = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// Plays the clip from its start. A voice that does not loop ends by itself.
    virtual Voice Start(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    /// A voice that has ended already is no fault.
    virtual void Stop(Voice voice) = 0;
    /// When the scene is dropped, which takes its sources with it.
    virtual void StopAll() = 0;
    /// Scales every voice.
    virtual void SetMasterVolume(float volume) = 0;
    virtual void EndFrame() {}
};

/// For the test rig: it plays nothing, and remembers the clips that it was asked to start.
class SilentAudio final : public AudioOutput {
public:
    static constexpr std::size_t kRemembered = 256;

    std::vector<std::string> started;

    Voice Start(const AudioClip& clip, float /*volume*/, bool /*loop*/) override;
    void SetVolume(Voice /*voice*/, float /*volume*/) override {}
    void SetPaused(Voice /*voice*/, bool /*paused*/) override {}
    void Stop(Voice /*voice*/) override {}
    void StopAll() override {}
    void SetMasterVolume(float /*volume*/) override {}

private:
    Voice _voices = 0;
};

}  // namespace tarnwick
