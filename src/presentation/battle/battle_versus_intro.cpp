/*
 * Fills a screen with the heroes and names of a battle, plays two sounds, and 1.2 seconds later
 * sets off a blast with a sound of its own and a shake of the camera. `ShowMenu` starts all of
 * this, and `HideMenu` may come at any moment after it.
 */
#include "presentation/battle/battle_versus_intro.h"

#include "engine/battle/battle_definition.h"
#include "engine/cards/hero.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/text/label.h"
#include "platform/time/tweens.h"
#include "presentation/audio/audio_control.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

constexpr float kSecondsUntilBlast = 1.2F;

}  // namespace

void BattleVersusIntro::Describe(Fields& fields) {
    fields.Required("enemyHeroCOBC", _enemyHeroCOBC);
    fields.Required("playerHeroCOBC", _playerHeroCOBC);
    fields.Required("enemyNameText", _enemyNameText);
    fields.Required("playerNameText", _playerNameText);
    fields.Required("camera", _camera);
    fields.Required("blastPrefab", _blastPrefab);
    fields.Required("blastAudio", _blastAudio);
}

void BattleVersusIntro::ShowMenu(const BattleDefinition& battle) {
    Object().SetActive(true);
    // Number 2 of the definition is the enemy and number 1 the player. Both decks must have a
    // hero, as the pointers are followed unchecked.
    _enemyHeroCOBC->RenderMenuCard(*battle.deck2->hero);
    _playerHeroCOBC->RenderMenuCard(*battle.deck1->hero);
    _enemyNameText->SetText(battle.playerName2);
    _playerNameText->SetText(battle.playerName1);
    AudioCon().PlayAttackRanged();
    AudioCon().PlaySound("Versus");
    After(kSecondsUntilBlast, [this] { Blast(); });
}

void BattleVersusIntro::HideMenu() {
    // A blast still waiting is called off, or it would go off after the screen has gone.
    CancelTweens(*this);
    Object().SetActive(false);
}

void BattleVersusIntro::Blast() {
    _blastPrefab->Clone(_camera->Object());
    GetScene().Service<Audio>().PlayOneShot(*_blastAudio);
    _camera->Shake(0.25F, 4);
}

}  // namespace tarnwick
