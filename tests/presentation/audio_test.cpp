/*
 * Listens to a battle's sound by publishing game events, waiting out the fades, and then reading
 * the volumes of the music layers or the names of the sounds that were started. The helpers reach
 * the audio control through the driver's scene and look up the current music bundle at each call,
 * because the control changes bundles between battle and adventure.
 */
#include <gmock/gmock.h>

#include "engine/cards/hero.h"
#include "engine/core/battle_events.h"
#include "engine/core/menu_events.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_control.h"
#include "presentation/audio/music_bundle.h"
#include "presentation/battle_screen.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;

class AudioTest : public BattleScreen {
protected:
    AudioControl& Audio() { return *driver.Central().audioCon; }
    // Do not keep this reference across the end of a battle: the control lets go of the bundle
    // then, and the bundle itself is later destroyed.
    MusicBundle& Music() { return Required(Audio().currentMusicBundle.Get()); }

    std::vector<float> LayerVolumes() {
        std::vector<float> volumes;
        for (const Handle<AudioSource>& layer : Music().Layers())
            volumes.push_back(layer->Volume());
        return volumes;
    }

    void PlayerHeroChangesTo(int life) {
        Hero& hero = Me().GetHero();
        // Compared before the new life is set, since the old value decides which event is
        // published.
        const bool hurt = life < hero.GetCurrentLife();
        hero.SetCurrentLife(life);
        if (hurt) {
            // The amount is 1 whatever the real change, so expectations must rest on the hero's
            // life and not on the event.
            driver.GC().Bus.Publish(CharacterDamagedEvent{.defenderCard = &hero, .amount = 1});
        } else {
            driver.GC().Bus.Publish(CharacterHealedEvent{.targetCard = &hero, .amount = 1});
        }
        // Lets the cross-fade finish, so that the volumes read next are settled ones.
        driver.Wait(MusicBundle::kFadeSeconds);
    }

    const std::vector<std::string>& Started() { return driver.audio.started; }
};

// A layer fades in from silence, so none is ever heard above the music volume.
TEST_F(AudioTest, BattleMusicWaitsInSilenceForTheFirstTurn) {
    Audio().PlayMusicGameplay();
    EXPECT_THAT(LayerVolumes(), ElementsAre(0, 0, 0));
}

// The music volume is 0.5 at first, and the layers' own factors are 1, 0.9 and 1.
TEST_F(AudioTest, BattleMusicFollowsTheTurnAndThePlayersDanger) {
    Begin({});
    EXPECT_TRUE(Music().playForBattle);
    EXPECT_THAT(LayerVolumes(), ElementsAre(0.5F, 0, 0));

    PlayerHeroChangesTo(10);  // a third of 30 is danger already
    EXPECT_THAT(LayerVolumes(), ElementsAre(0, 0, 0.5F));
    // 11 of 30 is just over a third, so the calm layer returns.
    PlayerHeroChangesTo(11);
    EXPECT_THAT(LayerVolumes(), ElementsAre(0.5F, 0, 0));

    driver.GC().Bus.Publish(TurnStartedEvent{.currentPlayer = &Enemy()});
    driver.Wait(MusicBundle::kFadeSeconds);
    // The music volume times this layer's factor, 0.5 * 0.9, with a tolerance for rounding.
    EXPECT_THAT(LayerVolumes(), ElementsAre(0, FloatNear(0.45F, 1e-5F), 0));
}

TEST_F(AudioTest, ALostBattleFadesItsMusicSoundsItsLossAndBringsTheNextAdventureMusic) {
    Begin({});
    // A handle, since the next bundle may be made where this one was.
    const Handle<MusicBundle> battleMusic = Audio().currentMusicBundle;
    driver.GC().EndGame(/*p1win=*/false, /*surrendered=*/true);
    // The control gives up its bundle at once, before the sound of the loss is due.
    EXPECT_FALSE(Audio().currentMusicBundle);
    driver.Wait(AudioControl::kResultSoundSeconds);
    EXPECT_EQ(Started().back(), "sounds/lose-battle");
    // Waits just the remainder, so that the total since the end of the game is
    // kMusicReturnSeconds.
    driver.Wait(AudioControl::kMusicReturnSeconds - AudioControl::kResultSoundSeconds);
    EXPECT_FALSE(battleMusic);
    EXPECT_FALSE(Music().playForBattle);
    // The scene began with the first adventure bundle; this is the second.
    EXPECT_EQ(Music().Layers().front()->clip->name, "music/lanterns-1");
}

TEST_F(AudioTest, AdventureLayersTakeTurnsOnceAPassHoweverOftenTheVolumeMoves) {
    const AudioClip& first = *Music().Layers().front()->clip;
    ASSERT_GT(first.seconds, 0) << "the music has not been built";
    // If each event scheduled a change of its own, the clip index would run past 1 after the first
    // pass.
    for (int move = 0; move < 5; ++move) driver.GC().Bus.Publish(MusicVolumeChangedEvent{});
    driver.Wait(first.seconds + 0.1F);
    EXPECT_EQ(Music().currentClip, 1);
    driver.Wait(first.seconds);
    EXPECT_EQ(Music().currentClip, 2);
}

TEST_F(AudioTest, EachDamageTypeHasItsOwnSound) {
    Audio().PlaySoundForDamageType(static_cast<int>(DamageType::Psychic));
    Audio().PlaySoundForDamageType(static_cast<int>(DamageType::Piercing));
    // The piercing sound came later and is the last entry, so the psychic one has to be searched
    // for.
    EXPECT_THAT(Started(), Contains("sounds/damage-psychic"));
    EXPECT_EQ(Started().back(), "sounds/damage-piercing");
}

}  // namespace
}  // namespace tarnwick
