#pragma once

#include <string>
#include <vector>

#include "engine/core/base_game_system.h"

namespace tarnwick {

class AudioSource;
class MusicBundle;
class Template;
struct AudioClip;
struct CardDrawnEvent;
struct GameEndedEvent;
struct GameStartedEvent;
struct TurnEndedEvent;
struct TurnStartedEvent;

/// The game's music and sounds. One music bundle plays at a time: adventure music outside battles,
/// battle music during them, each list used in turn. The named sounds are its child objects, each
/// called after its sound and carrying a source with that sound's clip.
class AudioControl : public BaseGameSystem {
public:
    /// How long after a battle's end its result is heard, and the adventure music comes back.
    static constexpr float kResultSoundSeconds = 0.7F;
    static constexpr float kMusicReturnSeconds = 3;

    void Describe(Fields& fields) override;

    /// Plain music sources, paused whenever bundle music starts; the options set their volume.
    std::vector<Handle<AudioSource>> musicTracks;
    std::vector<Handle<AudioSource>> musicTracksGameplay;
    int currentMusicTrack = -1;
    int currentMusicTrackGameplay = -1;
    /// Entry k + 1 sounds damage of type k.
    std::vector<const AudioClip*> damageTypeAudioClips;
    const AudioClip* attackRangedClip = nullptr;
    std::vector<const Template*> musicBundlesForBattle;
    std::vector<const Template*> musicBundlesForAdventure;
    Handle<MusicBundle> currentMusicBundle;

    /// The next adventure bundle.
    void PlayMusic();
    /// The next battle bundle, which waits for the first turn to begin.
    void PlayMusicGameplay();
    void StopMusic();
    /// Nothing when there is no sound of that name.
    void PlaySound(const std::string& name);
    /// On the service's own source, in place of what it was playing.
    void PlaySoundSharedAfterDelay(const AudioClip& clip, float delaySeconds);
    /// Stops the own source if it is playing exactly that clip.
    void StopPlayingClip(const AudioClip& clip);
    void PlaySoundForDamageType(int damageType);
    void PlayAttackRanged();

protected:
    void OnStart() override;

private:
    void OnGameStarted(const GameStartedEvent& start);
    void OnGameEnded(const GameEndedEvent& end);
    void OnCardDrawn(const CardDrawnEvent& draw);
    void OnTurnStart(const TurnStartedEvent& turn);
    void OnTurnEnded(const TurnEndedEvent& turn);

    /// Pauses the plain sources, lets the current bundle fade out, and starts the next of `list`.
    MusicBundle& StartNextBundle(const std::vector<const Template*>& list, int& counter);
    void PlayOnce(const AudioClip* clip);

    Handle<AudioSource> _ownSource;
};

}  // namespace tarnwick
