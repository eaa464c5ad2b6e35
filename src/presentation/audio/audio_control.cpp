/*
 * Battle events start the music and the sounds here. Music is a clone of a bundle, held in
 * `currentMusicBundle`; starting the next one fades out the last, and two counters step through
 * the adventure and battle lists separately. Sounds take one of three ways: a child's source found
 * by name, the object's own source shared by delayed clips, or a one-shot of the Audio service.
 * OnStart must run before the shared source is used, because it sets `_ownSource`.
 */
#include "presentation/audio/audio_control.h"

#include "engine/battle/game_control.h"
#include "engine/core/battle_events.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/scene.h"
#include "platform/screens/screen_fields.h"
#include "presentation/audio/music_bundle.h"

namespace tarnwick {

void AudioControl::Describe(Fields& fields) {
    fields("musicTracks", musicTracks);
    fields("musicTracksGameplay", musicTracksGameplay);
    fields.Required("damageTypeAudioClips", damageTypeAudioClips);
    fields.Required("attackRangedClip", attackRangedClip);
    fields.Required("musicBundlesForBattle", musicBundlesForBattle);
    fields.Required("musicBundlesForAdventure", musicBundlesForAdventure);
    // One check covers both lists, since StartNextBundle takes an element without testing for an
    // empty list.
    fields.Expect(
        "musicBundlesForAdventure",
        [this] { return !musicBundlesForAdventure.empty() && !musicBundlesForBattle.empty(); },
        "needs at least one bundle, as does musicBundlesForBattle");
}

void AudioControl::OnStart() {
    _ownSource = &Object().Get<AudioSource>();
    Listen<&AudioControl::OnGameStarted>();
    Listen<&AudioControl::OnGameEnded>();
    Listen<&AudioControl::OnCardDrawn>();
    Listen<&AudioControl::OnTurnStart>();
    Listen<&AudioControl::OnTurnEnded>();
    // StartNextBundle steps before it picks, so -1 makes the first bundle number 0.
    currentMusicTrack = -1;
    currentMusicTrackGameplay = -1;
    PlayMusic();
}

MusicBundle& AudioControl::StartNextBundle(const std::vector<const Template*>& list, int& counter) {
    for (const auto* tracks : {&musicTracks, &musicTracksGameplay}) {
        for (const Handle<AudioSource>& track : *tracks) track->Pause();
    }
    StopMusic();
    // Wraps around: three bundles give 0, 1, 2, 0. The counter is the caller's own, so each list
    // goes on from where it last stopped.
    counter = counter + 1 < Count(list) ? counter + 1 : 0;
    auto& bundle = list[counter]->Clone<MusicBundle>(Object());
    currentMusicBundle = &bundle;
    return bundle;
}

void AudioControl::PlayMusic() {
    StartNextBundle(musicBundlesForAdventure, currentMusicTrack).PlayMusic(0);
}

void AudioControl::PlayMusicGameplay() {
    StartNextBundle(musicBundlesForBattle, currentMusicTrackGameplay);
}

void AudioControl::StopMusic() {
    if (currentMusicBundle) currentMusicBundle->FadeAndDestroy();
    // The bundle is left to its fade; forgetting it here keeps a second call from fading it again.
    currentMusicBundle = {};
}

void AudioControl::PlaySound(const std::string& name) {
    for (GameObject* child : Object().Children()) {
        if (child->name != name) continue;
        if (auto* source = child->GetComponent<AudioSource>()) source->Play();
        // The first child of that name ends the search, even if it has no source. An unknown name
        // plays nothing.
        return;
    }
}

void AudioControl::PlaySoundSharedAfterDelay(const AudioClip& clip, float delaySeconds) {
    // The source holds one clip at a time, so a new request replaces one that is still playing or
    // waiting.
    _ownSource->Stop();
    _ownSource->clip = &clip;
    _ownSource->PlayDelayed(delaySeconds);
}

void AudioControl::StopPlayingClip(const AudioClip& clip) {
    // Another clip may have taken over the shared source since, and that one must go on.
    if (_ownSource->clip == &clip && _ownSource->IsPlaying()) _ownSource->Stop();
}

void AudioControl::PlayOnce(const AudioClip* clip) {
    // Entries without a clip are silent. StopPlayingClip does not reach these sounds, because they
    // do not use `_ownSource`.
    if (clip) GetScene().Service<Audio>().PlayOneShot(*clip);
}

void AudioControl::PlaySoundForDamageType(int damageType) {
    // The list is shifted by one: type -1 uses entry 0, and type 2 uses entry 3. A type outside
    // the list makes no sound.
    const int entry = damageType + 1;
    if (entry >= 0 && entry < Count(damageTypeAudioClips)) PlayOnce(damageTypeAudioClips[entry]);
}

void AudioControl::PlayAttackRanged() {
    PlayOnce(attackRangedClip);
}

void AudioControl::OnGameStarted(const GameStartedEvent& /*start*/) {
    PlayMusicGameplay();
    PlaySound("StartBattle");
}

void AudioControl::OnGameEnded(const GameEndedEvent& end) {
    StopMusic();
    // The result is copied, because the event is only a reference and the call runs later.
    After(kResultSoundSeconds, [this, won = end.p1win] {
        // A win adds a random number to the name, so the children need names such as "WinBattle1".
        PlaySound(won ? "WinBattle" + std::to_string(GetScene().random.Range(1, 3)) : "LoseBattle");
    });
    After(kMusicReturnSeconds, [this] { PlayMusic(); });
}

void AudioControl::OnCardDrawn(const CardDrawnEvent& /*draw*/) {
    PlaySound("CardDraw");
}

void AudioControl::OnTurnStart(const TurnStartedEvent& turn) {
    // Players are compared by address, and the other player's turns begin silently.
    if (turn.currentPlayer == &GC().GetPlayer1()) PlaySound("TurnStart");
}

void AudioControl::OnTurnEnded(const TurnEndedEvent& turn) {
    // As at the start of a turn, only the first player's is heard.
    if (turn.player == &GC().GetPlayer1()) PlaySound("TurnEnd");
}

}  // namespace tarnwick
