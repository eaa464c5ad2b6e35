#pragma once

#include "engine/core/base_game_system.h"
#include "platform/scene/game_object.h"

namespace tarnwick {

class CardCanvas;
class Template;

/// A cast effect that a card can ask for in place of its kind's. The card names this component's
/// object in its `cardCastingEffectOverride`.
class AnimationEffect : public BaseGameSystem {
public:
    void CreateAnimationOverCardCanvas(const GameObject& cardCanvas) const;

    void Describe(Fields& fields) override;

private:
    const Template* _effect = nullptr;
    float _destroyTime = 0;
};

/// Shows a card that is played: it flies to the cast spot, which is this component's object, and
/// dissolves into an effect, which goes on to the piece that the card concerns.
class CastAnimation : public BaseGameSystem {
public:
    void CardCastAnimation(Card& card, bool delayedAbilityActivated);
    /// Ends every animation that is under way.
    void Stop();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    const Template& GetEffectPrefabFor(const Card& card) const;
    void TakeStartPose(const Card& card) const;
    void Dissolve(Card& card, bool delayedAbilityActivated) const;

    Handle<CardCanvas> _castingCard;
    /// Its children carry the `AnimationEffect`s.
    Handle<GameObject> _ownEffects;
    const Template* _castingEffectPrefabWeapon = nullptr;
    const Template* _castingEffectPrefabArtifact = nullptr;
    const Template* _castingEffectPrefabEquipment = nullptr;
    const Template* _castingEffectPrefabSpell = nullptr;
    const Template* _castingEffectPrefabSummon = nullptr;
    const Template* _castingEffectPrefabSigil = nullptr;
};

}  // namespace tarnwick
