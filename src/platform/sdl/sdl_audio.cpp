/*
 * Plays clips through a mixer that SDL's audio thread calls by way of Fill. The game's calls only
 * queue changes, and EndFrame applies them under the device lock, so nothing is heard of them
 * until it runs. Long clips stream from a file of their own, while short ones share decoded
 * samples. A device of zero means silence: voices are still numbered, and EndFrame drops the
 * changes.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/base/log.h"

namespace tarnwick {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44100 frames a second, one block lasts about 23 milliseconds.
constexpr Uint16 kBlockFrames = 1024;
/// Longer clips are music, which streams rather than staying in memory.
constexpr float kLongestDecoded = 8;

/// An open Ogg Vorbis file. Mono is spread over both channels.
class VorbisFile {
public:
    explicit VorbisFile(const std::string& path) {
        if (ov_fopen(path.c_str(), &_file) != 0) throw std::runtime_error("cannot read " + path);
        const vorbis_info* info = ov_info(&_file, -1);
        _channels = info->channels;
        if (info->rate != kRate || _channels < 1 || _channels > kChannels) {
            // The destructor does not run when the constructor throws, so the file is closed here.
            ov_clear(&_file);
            throw std::runtime_error(path + " is not 44100 Hz mono or stereo");
        }
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    ~VorbisFile() { ov_clear(&_file); }

    // Fills up to the given number of frames and returns how many there were. The decoder may hand
    // over fewer than asked for at a time, hence the loop.
    int Read(float* stereo, int frames) {
        int filled = 0;
        while (filled < frames) {
            float** channels = nullptr;
            int section = 0;
            const long read = ov_read_float(&_file, &channels, frames - filled, &section);
            // Zero marks the end and a negative value an error; either way the frames read so far
            // are returned.
            if (read <= 0) break;
            for (long frame = 0; frame < read; ++frame) {
                float* out = stereo + 2 * (filled + frame);
                out[0] = channels[0][frame];
                // For mono this index is 0, so both sides get the same channel.
                out[1] = channels[_channels - 1][frame];
            }
            filled += static_cast<int>(read);
        }
        return filled;
    }

    void Rewind() { ov_pcm_seek(&_file, 0); }

private:
    OggVorbis_File _file{};
    int _channels = 0;
};

class StreamedSource final : public SampleSource {
public:
    explicit StreamedSource(const std::string& path) : _file(path) {}
    int Read(float* stereo, int frames) override { return _file.Read(stereo, frames); }
    void Rewind() override { _file.Rewind(); }

private:
    VorbisFile _file;
};

using Samples = std::vector<float>;

class DecodedSource final : public SampleSource {
public:
    explicit DecodedSource(std::shared_ptr<const Samples> samples) : _samples(std::move(samples)) {}

    int Read(float* stereo, int frames) override {
        // Positions count frames of two samples each. With 1000 samples and a position of 400, 100
        // frames are left, so a request for 256 returns 100 and the next one 0.
        const int left = static_cast<int>(_samples->size() / 2) - _position;
        const int count = std::min(frames, left);
        std::copy_n(_samples->data() + 2 * _position, 2 * count, stereo);
        _position += count;
        return count;
    }
    void Rewind() override { _position = 0; }

private:
    // Voices share the samples, but each has its own position.
    std::shared_ptr<const Samples> _samples;
    int _position = 0;
};

std::shared_ptr<const Samples> DecodeWhole(const std::string& path) {
    VorbisFile file(path);
    auto samples = std::make_shared<Samples>();
    std::vector<float> block(2 * kBlockFrames);
    while (const int read = file.Read(block.data(), kBlockFrames)) {
        // The last block may be only partly filled, so just the frames read are appended.
        samples->insert(samples->end(), block.begin(), block.begin() + 2 * read);
    }
    return samples;
}

}  // namespace

// The audio thread uses the mixer in Fill, and EndFrame changes it only under the device lock. The
// queue and the decoded samples are not touched by Fill and need no lock.
struct SdlAudio::Parts {
    Log& log;
    SDL_AudioDeviceID device = 0;
    Mixer mixer;
    Voice started = 0;
    std::map<std::string, std::shared_ptr<const Samples>> decoded;
    /// What the game changed in this frame, for the mixer all at once.
    std::vector<std::function<void(Mixer&)>> changes;

    explicit Parts(Log& log) : log(log) {}

    static void Fill(void* parts, Uint8* bytes, int length) {
        auto& self = *static_cast<Parts*>(parts);
        // The length is in bytes, and a frame is two floats of 4 bytes, so 8192 bytes are 1024
        // frames.
        self.mixer.Mix(reinterpret_cast<float*>(bytes),
                       length / static_cast<int>(kChannels * sizeof(float)));
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = kChannels;
        wanted.samples = kBlockFrames;
        wanted.callback = &Parts::Fill;
        // SDL keeps this pointer, so the object must stay in place until the device is closed.
        wanted.userdata = this;
        // The final 0 allows no deviation from the wanted format; SDL converts where the hardware
        // differs, so Fill can count on floats in stereo.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // A device opens paused, and Fill is not called for sound until this.
        SDL_PauseAudioDevice(device, 0);
        return true;
    }

    std::unique_ptr<SampleSource> SourceFor(const AudioClip& clip) {
        if (clip.seconds > kLongestDecoded) return std::make_unique<StreamedSource>(clip.file);
        // If decoding throws, the entry stays null, and the next start of the clip tries again.
        auto& samples = decoded[clip.file];
        if (!samples) samples = DecodeWhole(clip.file);
        return std::make_unique<DecodedSource>(samples);
    }
};

SdlAudio::SdlAudio(Log& log) : _parts(std::make_unique<Parts>(log)) {
    if (!_parts->Open()) {
        log.Info(std::string("No sound: ") + SDL_GetError());
    }
}

SdlAudio::~SdlAudio() {
    if (_parts->device == 0) return;
    // Once the device is closed Fill is no longer called, so the mixer can be destroyed after it.
    SDL_CloseAudioDevice(_parts->device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice SdlAudio::Start(const AudioClip& clip, float volume, bool loop) {
    // The number is given out even if the clip cannot be played, so a caller always gets a voice,
    // and numbering starts at 1.
    const Voice voice = ++_parts->started;
    if (_parts->device == 0) return voice;
    try {
        // Opening and decoding happen here, outside the device lock, so a slow file does not hold
        // up the mixer. The pointer is shared because std::function needs a closure that can be
        // copied.
        std::shared_ptr<SampleSource> source = _parts->SourceFor(clip);
        _parts->changes.push_back([=](Mixer& mixer) { mixer.Add(voice, source, volume, loop); });
    } catch (const std::exception& fault) {
        _parts->log.Error(std::string("Cannot play ") + clip.name + ": " + fault.what());
    }
    return voice;
}

void SdlAudio::SetVolume(Voice voice, float volume) {
    _parts->changes.push_back([=](Mixer& mixer) { mixer.SetVolume(voice, volume); });
}

void SdlAudio::SetPaused(Voice voice, bool paused) {
    _parts->changes.push_back([=](Mixer& mixer) { mixer.SetPaused(voice, paused); });
}

void SdlAudio::Stop(Voice voice) {
    _parts->changes.push_back([=](Mixer& mixer) { mixer.Remove(voice); });
}

void SdlAudio::StopAll() {
    _parts->changes.push_back([](Mixer& mixer) { mixer.Clear(); });
}

void SdlAudio::SetMasterVolume(float volume) {
    _parts->changes.push_back([=](Mixer& mixer) { mixer.SetMasterVolume(volume); });
}

void SdlAudio::EndFrame() {
    if (_parts->changes.empty()) return;
    // Without a device the changes are dropped, or the list would grow for as long as the game
    // runs.
    if (_parts->device == 0) return _parts->changes.clear();
    SDL_LockAudioDevice(_parts->device);
    // They run in the order of the calls, so a volume set right after Start finds its voice
    // already added.
    for (const auto& change : _parts->changes) change(_parts->mixer);
    SDL_UnlockAudioDevice(_parts->device);
    _parts->changes.clear();
}

}  // namespace tarnwick
