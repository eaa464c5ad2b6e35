#pragma once

#include <optional>

#include "engine/core/battle_events.h"
#include "platform/time/ease.h"
#include "presentation/cards/card_view.h"
#include "presentation/cards/layout.h"

namespace tarnwick {

/// The compact piece of a hero, a creature, a weapon, a skill or a sigil, and every animation that
/// belongs to one piece. Menus show heroes and skills with it. Its template is `CardOnBoardCanvas`.
class CardOnBoardCanvas : public CardView {
public:
    /// From the start of a lunge until the piece is back. The layout leaves it alone meanwhile.
    bool isPlayingAttackingAnimation = false;

    void RenderCard(Card& card);
    /// The piece stays display-only from then on.
    void RenderMenuCard(Card& card);
    void Render() override;

    /// Moves a hero or a creature to its place. The battle view places the other pieces.
    void AnimateToBoardPosition(bool immediately);
    void AnimateTo(const Pose& pose, Ease ease);

    void Describe(Fields& fields) override;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void ShowCharacter(const Character& character) const;
    void ShowWeapon(const Weapon& weapon) const;
    void ShowSkill(const Skill& skill) const;
    void ShowSigil(const Sigil& sigil) const;
    void ShowEffectsIndicator() const;
    const Template* Layout() const;

    // In a battle (card_on_board_canvas_battle.cpp)
    void ListenToBattle() override;
    /// Nothing for a piece that is no hero and stands in no creature row.
    std::optional<Pose> GetBoardPose() const;
    void OnCardStatusChanged(const CardStatusChangedEvent& change);
    void OnArmorAdded(const HeroArmorAddedEvent& armour);
    void OnArmorRemoved(const HeroArmorRemovedEvent& armour);
    void OnHighlightsUpdated(const UpdateHighlightingEvent& highlighting);
    void OnPlayerTurnReady(const PlayerTurnReadyEvent& turn);
    void OnTurnEnded(const TurnEndedEvent& turn);
    void OnBeginSource(const BeginSourceCardEvent& aim);
    void OnEndSource(const EndSourceCardEvent& aim);
    void OnCharacterDamaged(const CharacterDamagedEvent& hit);
    void OnCharacterHealed(const CharacterHealedEvent& heal);
    void OnCharacterAttack(const CharacterAttacksEvent& attack);
    void OnAbilityAppliedCardEffect(const AbilityAppliedCardEffectEvent& applied);
    void Swell(float factor);
    void ReactToDamage(int amount, DamageType damageType);
    GameObject& RaiseNumber(const Template& indicator, int amount, float sideways) const;
    void Shoot(Vec2 target);
    void Lunge(Vec2 target);
    void ReturnFromLunge();

    const Template* _heroPanel = nullptr;
    const Template* _creaturePanel = nullptr;
    const Template* _weaponPanel = nullptr;
    const Template* _skillPanel = nullptr;
    const Template* _sigilPanel = nullptr;
    const Template* _meleeAttackPrefab = nullptr;
    const Template* _rangedAttackPrefab = nullptr;
    const Template* _damagePrefab = nullptr;
    const Template* _damageIndicatorPrefab = nullptr;
    const Template* _healingIndicatorPrefab = nullptr;

    /// Where the piece was last sent.
    std::optional<Pose> _destination;
};

}  // namespace tarnwick
