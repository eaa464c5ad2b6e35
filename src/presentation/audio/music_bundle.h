#pragma once

#include <vector>

#include "engine/core/base_game_system.h"

namespace tarnwick {

class AudioSource;
struct CharacterDamagedEvent;
struct CharacterHealedEvent;
struct MusicVolumeChangedEvent;
struct TurnStartedEvent;

/// One piece of layered music: a source on each child object, all playing in step, one of them
/// audible at a time. Adventure music lets its layers take turns; battle music follows the
/// battle: layer 0 on the player's turn, 1 on the enemy's, 2 while the player's hero is in danger.
class MusicBundle : public BaseGameSystem {
public:
    static constexpr float kFadeSeconds = 0.7F;

    void Describe(Fields& fields) override;

    /// Each layer's volume against the music volume.
    std::vector<float> volumeAdjustment;
    bool playForBattle = false;
    int currentClip = 0;

    /// Makes a layer audible; one beyond the last means the first.
    void PlayMusic(int clipNumber);
    /// Falls silent at once to events, and fades out before its object goes.
    void FadeAndDestroy();

    /// For tests.
    const std::vector<Handle<AudioSource>>& Layers() const { return _layers; }

protected:
    void OnCreate() override;

private:
    void OnTurnStart(const TurnStartedEvent& turn);
    void OnDamaged(const CharacterDamagedEvent& hit);
    void OnHealed(const CharacterHealedEvent& heal);
    void OnMusicVolumeChanged(const MusicVolumeChangedEvent& change);
    void StopListening();

    float FullVolume(int layer) const;
    /// The card, if it is player 1's hero.
    const Character* AsPlayerHero(const Card* card) const;

    std::vector<Handle<AudioSource>> _layers;
};

}  // namespace tarnwick
