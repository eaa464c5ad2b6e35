/*
 * Checks the mixer's arithmetic sample by sample, with clips made of known numbers instead of
 * sound files. Each test adds voices, mixes short blocks and compares the left channel. Order
 * matters, because a volume change is spread over the next block that is mixed.
 */
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <vector>

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Le;

/// A clip of the given samples, the same on both channels.
class Samples final : public SampleSource {
public:
    explicit Samples(std::vector<float> samples) : _samples(std::move(samples)) {}

    // Gives fewer frames than asked for at the end of the clip and does not wrap round; looping is
    // left to the mixer, which has Rewind for it.
    int Read(float* stereo, int frames) override {
        int read = 0;
        for (; read < frames && _position < static_cast<int>(_samples.size()); ++read) {
            stereo[2 * read] = stereo[2 * read + 1] = _samples[_position++];
        }
        return read;
    }
    void Rewind() override { _position = 0; }

private:
    std::vector<float> _samples;
    int _position = 0;
};

std::vector<float> Left(Mixer& mixer, int frames) {
    // Two samples per frame, left and right in turn, so the left channel sits at the even places.
    std::vector<float> stereo(2 * frames);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int frame = 0; frame < frames; ++frame) left.push_back(stereo[2 * frame]);
    return left;
}

TEST(MixerTest, AClipThatLoopsRunsOnAndOneThatDoesNotEndsAndIsGone) {
    Mixer mixer;
    mixer.Add(1, std::make_shared<Samples>(std::vector{0.1F, 0.2F, 0.3F}), 1, /*loop=*/true);
    mixer.Add(2, std::make_shared<Samples>(std::vector{0.4F}), 1, /*loop=*/false);
    // An empty clip that loops yields no frame however often it is rewound, so it has to be
    // dropped rather than waited for. The first sample is 0.1 + 0.4; after that the looping clip
    // is alone.
    mixer.Add(3, std::make_shared<Samples>(std::vector<float>{}), 1, /*loop=*/true);
    EXPECT_THAT(Left(mixer, 7),
                ElementsAre(FloatEq(0.5F), FloatEq(0.2F), FloatEq(0.3F), FloatEq(0.1F),
                            FloatEq(0.2F), FloatEq(0.3F), FloatEq(0.1F)));
    EXPECT_EQ(mixer.VoiceCount(), 1);
}

// A new volume is reached over one block, and held from then on.
TEST(MixerTest, VolumesGlideRatherThanJump) {
    Mixer mixer;
    mixer.Add(1, std::make_shared<Samples>(std::vector(8, 0.5F)), 1, /*loop=*/true);
    mixer.SetVolume(1, 0);
    // The gain steps through 0.75, 0.5, 0.25 and 0, each times 0.5.
    EXPECT_THAT(Left(mixer, 4),
                ElementsAre(FloatEq(0.375F), FloatEq(0.25F), FloatEq(0.125F), FloatEq(0)));
    mixer.SetVolume(1, 1);
    mixer.SetMasterVolume(0);
    // The voice rises while the master falls, and the two multiply: 0.25 * 0.75 * 0.5 = 0.09375,
    // then 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_THAT(Left(mixer, 4),
                ElementsAre(FloatEq(0.09375F), FloatEq(0.125F), FloatEq(0.09375F), FloatEq(0)));
    EXPECT_THAT(Left(mixer, 4), Each(FloatEq(0)));
}

TEST(MixerTest, SoundsThatMeetBendBelowFullScaleAndQuietOnesPassUnchanged) {
    Mixer mixer;
    for (int voice = 0; voice < 4; ++voice) {
        mixer.Add(voice, std::make_shared<Samples>(std::vector{0.9F, -0.9F, 0.05F}), 1, false);
    }
    // Four voices sum to 3.6, -3.6 and 0.2. The loud sums must be bent to within 1, the quiet one
    // left as it is.
    const std::vector<float> mixed = Left(mixer, 3);
    EXPECT_THAT(mixed[0], testing::AllOf(Le(1), testing::Gt(0.8F)));
    EXPECT_THAT(mixed[1], testing::AllOf(testing::Ge(-1), testing::Lt(-0.8F)));
    EXPECT_FLOAT_EQ(mixed[2], 0.2F);
}

}  // namespace
}  // namespace tarnwick
