/*
 * Switches between layers of music by volume alone: the handlers for turns, damage, healing and
 * volume choose a layer number, and `PlayMusic` sets the volumes of all layers from it. A battle
 * bundle glides to them and waits for the next event; any other jumps to them and books its own
 * next switch. Volume glides belong to the object and the booked switch to the component, so that
 * either can be cancelled without the other. `OnCreate` has to gather the layers before
 * `PlayMusic` has anything to play.
 */
#include "presentation/audio/music_bundle.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/hero.h"
#include "engine/core/battle_events.h"
#include "engine/core/menu_events.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/services/preferences.h"
#include "platform/time/tweens.h"

namespace tarnwick {
namespace {

// These count the children that carry a source, in their order under the object. A bundle with
// only two layers plays layer 0 for danger, since `PlayMusic` turns a number past the end into 0.
constexpr int kOwnTurnLayer = 0;
constexpr int kEnemyTurnLayer = 1;
constexpr int kDangerLayer = 2;

/// At a third of its life or less, counted exactly: 10 of 31 is danger, 11 of 31 is not.
bool InDanger(const Character& hero) {
    return 3 * hero.GetCurrentLife() <= hero.GetMaxLife();
}

}  // namespace

void MusicBundle::Describe(Fields& fields) {
    fields.Required("volumeAdjustment", volumeAdjustment);
    fields("playForBattle", playForBattle);
}

void MusicBundle::OnCreate() {
    for (GameObject* child : Object().Children()) {
        if (auto* layer = child->GetComponent<AudioSource>()) _layers.emplace_back(layer);
    }
    Listen<&MusicBundle::OnTurnStart>();
    Listen<&MusicBundle::OnDamaged>();
    Listen<&MusicBundle::OnHealed>();
    Listen<&MusicBundle::OnMusicVolumeChanged>();
}

// A layer without an entry of its own plays at the plain music volume. A setting of 0.5 with an
// adjustment of 0.8 gives 0.4.
float MusicBundle::FullVolume(int layer) const {
    const float adjustment = layer < Count(volumeAdjustment) ? volumeAdjustment[layer] : 1;
    return GetScene().Service<Preferences>().GetFloat("musicVolume") * adjustment;
}

void MusicBundle::PlayMusic(int clipNumber) {
    currentClip = clipNumber < Count(_layers) ? clipNumber : 0;
    // A new target replaces a glide that is still on its way.
    CancelTweens(Object());
    for (int layer = 0; layer < Count(_layers); ++layer) {
        AudioSource& source = *_layers[layer];
        const float target = layer == currentClip ? FullVolume(layer) : 0;
        // Set before it starts, so that no layer is heard at a volume that it never had.
        if (!playForBattle) source.SetVolume(target);
        // Silent layers run too, and one that is already playing is not started again, so a switch
        // keeps its place in the music.
        if (!source.IsPlaying()) source.Play();
        if (!playForBattle) continue;
        TweenValue(Object(), source.Volume(), target, kFadeSeconds,
                   [layer = _layers[layer]](float volume) { layer->SetVolume(volume); });
    }
    if (playForBattle || _layers.empty()) return;
    const AudioClip* first = _layers.front()->clip;
    if (!first || first->file.empty() || first->seconds <= 0) return;
    // One switch is waiting at any time, however often the volume changes.
    CancelTweens(*this);
    // Each turn lasts as long as the first layer's clip, whichever layer is audible. After the
    // last of three, 2 + 1 wraps round to layer 0.
    After(first->seconds, [this] { PlayMusic(currentClip + 1); });
}

void MusicBundle::FadeAndDestroy() {
    // Events have to stop first: one more `PlayMusic` would cancel the fades below and bring a
    // layer back up.
    StopListening();
    CancelTweens(*this);
    CancelTweens(Object());
    // The fades hold handles to the layers and belong to the object, so they do not need this
    // component, which goes before they are done.
    for (const Handle<AudioSource>& layer : _layers) {
        TweenValue(Object(), layer->Volume(), 0, kFadeSeconds,
                   [layer](float volume) { layer->SetVolume(volume); });
    }
    Object().DestroyAfter(kFadeSeconds);
    Destroy();
}

void MusicBundle::StopListening() {
    Unlisten<&MusicBundle::OnTurnStart>();
    Unlisten<&MusicBundle::OnDamaged>();
    Unlisten<&MusicBundle::OnHealed>();
    Unlisten<&MusicBundle::OnMusicVolumeChanged>();
}

const Character* MusicBundle::AsPlayerHero(const Card* card) const {
    const auto* hero = As<Hero>(card);
    if (!hero || hero->controllingPlayer != &GC().GetPlayer1()) return nullptr;
    return hero;
}

void MusicBundle::OnTurnStart(const TurnStartedEvent& turn) {
    if (!playForBattle) return;
    Player& player1 = GC().GetPlayer1();
    if (turn.currentPlayer != &player1) return PlayMusic(kEnemyTurnLayer);
    PlayMusic(InDanger(player1.GetHero()) ? kDangerLayer : kOwnTurnLayer);
}

// A hit that leaves the hero out of danger changes nothing, and the turn's layer plays on.
void MusicBundle::OnDamaged(const CharacterDamagedEvent& hit) {
    const Character* hero = AsPlayerHero(hit.defenderCard);
    if (hero && InDanger(*hero)) PlayMusic(kDangerLayer);
}

void MusicBundle::OnHealed(const CharacterHealedEvent& heal) {
    const Character* hero = AsPlayerHero(heal.targetCard);
    if (hero && !InDanger(*hero)) PlayMusic(kOwnTurnLayer);
}

void MusicBundle::OnMusicVolumeChanged(const MusicVolumeChangedEvent& /*change*/) {
    PlayMusic(currentClip);
}

}  // namespace tarnwick
