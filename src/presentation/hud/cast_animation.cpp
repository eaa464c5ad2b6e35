/*
 * Plays the short scene that accompanies a played card. One shared card view is posed over the
 * place the card comes from, flies to the cast spot in 0.2 seconds, rests, and fades out while an
 * effect takes its place. The effect is either the card's own, found by name among `_ownEffects`,
 * or its kind's, and the latter may fly on to a piece on the board. Waits and tweens are tied to
 * the object or component that they were started on, which decides what a new play or `Stop` calls
 * off.
 */
#include "presentation/hud/cast_animation.h"

#include <fmt/core.h>

#include "engine/battle/player.h"
#include "engine/cards/castable.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/time/tweens.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/card_on_board_canvas.h"

namespace tarnwick {
namespace {

constexpr float kShownScale = 3;
constexpr float kFlightSeconds = 0.2F;
// Counted from the start of the play, not from the landing: the card rests at the cast spot for
// 0.6 seconds after its flight of 0.2.
constexpr float kSecondsUntilDissolving = 0.8F;
constexpr float kFadeSeconds = 0.2F;
constexpr float kSecondsUntilEffectFlies = 0.3F;

/// The card to whose piece the effect flies, or null.
Card* ReceiverOf(Card& card) {
    // Equipment sends its effect to the hero of its controller, while creatures, weapons and
    // sigils receive it themselves. For other kinds, such as spells, the effect stays where it
    // appeared.
    if (Is<Equipment>(&card)) return &card.controllingPlayer->GetHero();
    return Is<Creature>(&card) || Is<Weapon>(&card) || Is<Sigil>(&card) ? &card : nullptr;
}

}  // namespace

void AnimationEffect::Describe(Fields& fields) {
    fields.Required("effect", _effect);
    fields.Required("destroyTime", _destroyTime);
}

void AnimationEffect::CreateAnimationOverCardCanvas(const GameObject& cardCanvas) const {
    GameObject& copy = CS().PlayEffect(*_effect, cardCanvas.WorldPosition());
    copy.rotation = cardCanvas.rotation;
    copy.DestroyAfter(_destroyTime);
}

void CastAnimation::Describe(Fields& fields) {
    fields.Required("castingCard", _castingCard);
    fields.Required("ownEffects", _ownEffects);
    fields.Required("castingEffectPrefabWeapon", _castingEffectPrefabWeapon);
    fields.Required("castingEffectPrefabArtifact", _castingEffectPrefabArtifact);
    fields.Required("castingEffectPrefabEquipment", _castingEffectPrefabEquipment);
    fields.Required("castingEffectPrefabSpell", _castingEffectPrefabSpell);
    fields.Required("castingEffectPrefabSummon", _castingEffectPrefabSummon);
    fields.Required("castingEffectPrefabSigil", _castingEffectPrefabSigil);
}

// The rules load their cards without any screen, so the names are checked here.
void CastAnimation::OnStart() {
    std::vector<std::string> names;
    for (const GameObject* effect : _ownEffects->Children()) names.push_back(effect->name);
    for (const Card* card : GetScene().Service<Catalog>().All<Card>()) {
        const std::string& wanted = card->cardCastingEffectOverride;
        if (wanted.empty() || Contains(names, wanted)) continue;
        // A wrong name is only reported. When `Dissolve` finds no child for it, the card gets its
        // kind's effect.
        GetScene().log.Error(
            fmt::format("The card \"{}\": cardCastingEffectOverride \"{}\" is none of {}",
                        card->uniqueID, wanted, Join(names, ", ")));
    }
}

void CastAnimation::Stop() {
    // The wait for the dissolve was started on this component and the fade on the shown card, so
    // each needs its own cancel. The fade's last step, which hides the card, is lost with it, so
    // the card is hidden here.
    CancelTweens(*this);
    CancelTweens(_castingCard->Object());
    _castingCard->Object().SetActive(false);
}

const Template& CastAnimation::GetEffectPrefabFor(const Card& card) const {
    switch (card.Kind()) {
        case CardType::Weapon: return *_castingEffectPrefabWeapon;
        case CardType::Equipment: return *_castingEffectPrefabEquipment;
        case CardType::Sigil: return *_castingEffectPrefabSigil;
        case CardType::Artifact: return *_castingEffectPrefabArtifact;
        case CardType::Creature: return *_castingEffectPrefabSummon;
        // Kinds without a case share the spell's effect, so there is a prefab for every card.
        default: return *_castingEffectPrefabSpell;
    }
}

// The fade is bound to the shown card, so the next play calls it off and gets its own full time.
void CastAnimation::CardCastAnimation(Card& card, bool delayedAbilityActivated) {
    GameObject& shown = _castingCard->Object();
    CancelTweens(shown);
    // The play before may have left the shared view partly or wholly faded.
    shown.opacity = 1;
    _castingCard->RenderCard(card);
    TakeStartPose(card);
    _castingCard->AnimateTo({Object().WorldPosition(), 0, kShownScale}, kFlightSeconds);
    TweenFade(shown, 0, kFadeSeconds,
              {.delay = kSecondsUntilDissolving, .then = [&shown] { shown.SetActive(false); }});
    // The next play does not call this wait off: of two plays half a second apart, both get their
    // effects, at 0.8 and 1.3 seconds. The handle is tested because the card may be gone by then.
    After(kSecondsUntilDissolving, [this, played = Handle(&card), delayedAbilityActivated] {
        if (played) Dissolve(*played, delayedAbilityActivated);
    });
}

void CastAnimation::TakeStartPose(const Card& card) const {
    GameObject& shown = _castingCard->Object();
    const GameObject* view = CS().FindViewOf(card);
    // A card without a view starts at the world's origin, upright and already at full scale, so
    // its flight only moves it.
    shown.SetWorldPosition(view ? view->WorldPosition() : Vec2{});
    shown.rotation = view ? view->rotation : 0;
    // The cast spot's own scale is divided out: a view at scale 1 with the spot at 2 starts at
    // 0.5.
    shown.SetScale(view ? view->scale.x / Object().scale.x : kShownScale);
}

void CastAnimation::Dissolve(Card& card, bool delayedAbilityActivated) const {
    if (const GameObject* own = _ownEffects->Find(card.cardCastingEffectOverride)) {
        // A card's own effect stays at the cast spot and never flies to a piece.
        return own->Get<AnimationEffect>().CreateAnimationOverCardCanvas(Object());
    }
    GameObject& effect = CS().PlayEffect(GetEffectPrefabFor(card), Object().WorldPosition());
    const Handle<Card> receiver = delayedAbilityActivated ? nullptr : ReceiverOf(card);
    if (!receiver) return;
    // The piece is looked up when the wait ends, 1.1 seconds into the play, so one that was put on
    // the board meanwhile is found. Without a piece the effect stays where it is.
    effect.After(kSecondsUntilEffectFlies, [&view = CS(), &effect, receiver] {
        const CardOnBoardCanvas* piece = view.GetCardOnBoardCanvasForCard(receiver.Get());
        if (!piece) return;
        TweenMove(effect, piece->Object().WorldPosition(), 0.5F, {.ease = Ease::OutSine});
        TweenScale(effect, 0.25F, 0.2F);
    });
}

}  // namespace tarnwick
