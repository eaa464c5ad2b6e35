// What the tutorial says in the first two battles.

#include "campaign/tutorial/tutorial_control.h"
#include "campaign/tutorial/tutorial_pointer.h"
#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "meta/hero/hero_menu.h"
#include "meta/hub/menu_system.h"

namespace tarnwick {
namespace {

constexpr std::string_view kRecuperateID = "Skill Recuperate";

bool IsPlayers(const Card* card) {
    return card && card->controllingPlayer && card->controllingPlayer->IsPlayer1();
}

bool IsGuarded(const Player& player) {
    return !player.cardsInPlay.empty() && player.cardsInPlay.front()->HasEffect<Guard>();
}

}  // namespace

void TutorialControl::ListenToBattles() {
    using Self = TutorialControl;
    ListenWhileEnabled<&Self::OnTurnReady, PlayerTurnReadyEvent>();
    ListenWhileEnabled<&Self::OnCharacterDamaged, CharacterDamagedEvent>();
    ListenWhileEnabled<&Self::OnWeaponEquipped, WeaponEquippedEvent>();
    ListenWhileEnabled<&Self::OnPassTurn, PlayerPassTurnEvent>();
    ListenWhileEnabled<&Self::OnCharacterHealed, CharacterHealedEvent>();
    ListenWhileEnabled<&Self::OnArmorDamaged, HeroArmorDamagedEvent>();
    Listen<&Self::OnNotificationHidden>();
    Listen<&Self::OnCardExpanded>();
}

bool TutorialControl::IsPlayersTurn() const {
    return GC().GetPlayer1().isCurrentPlayer();
}

void TutorialControl::OnTurnReady(const PlayerTurnReadyEvent& turn) {
    HidePointers();
    if (turn.player != &GC().GetPlayer1()) return;
    DigestOnce(Step::FirstQuest);
    if (!IsDone(Step::MasterAttack)) {
        tutorialPointer2->Slide(Sight::Companion, Sight::EnemyHero);
        ShowMessage(
            "The battle is on! To enlarge a card simply tap it and again to dismiss. Have Caleb "
            "attack by dragging from him to any enemy above.",
            {Sight::Companion, Sight::EnemyHero});
    }
    if (IsDone(Step::AttackAndEndTurn) && !IsDone(Step::Healing)) {
        ShowMessage(
            "You are looking a bit weary, give yourself a boost of life by dragging the Minor Life "
            "Potion onto the battlefield.",
            {Sight::OwnHero, Sight::PotionInHand});
        tutorialPointer2->Slide(Sight::PotionInHand, Sight::Battlefield);
    }
    if (IsDone(Step::Guard) && DigestOnce(Step::HealReminder)) RemindOfHealing();
    if (IsDone(Step::ContinueToExplore) && IsGuarded(GC().GetPlayer2()) &&
        DigestOnce(Step::Guard)) {
        ShowMessage(
            "These Bandit summons have the Guard effect on them. They must be destroyed before you "
            "can attack the Hero they are guarding. This does not apply to spells or skills you "
            "may use.",
            {Sight::FirstGuard, Sight::LastGuard, Sight::EnemyHero});
    }
}

void TutorialControl::RemindOfHealing() {
    ShowMessage(MS().heroMenu->GetLevelForClass(HeroClass::Warrior) <= 0
                    ? "Don't forget to heal yourself if your life points get low."
                    : "Don't forget to heal yourself if your life points get low. You can also use "
                      "your Recuperate skill by dragging it onto your hero.",
                {Sight::OwnHero, Sight::OwnSkill});
}

void TutorialControl::OnCharacterDamaged(const CharacterDamagedEvent& hit) {
    if (!IsPlayers(hit.attackerCard)) return;
    HidePointers();
    if (!IsPlayersTurn() || !IsDone(Step::FirstQuest)) return;
    if (!DigestOnce(Step::MasterAttack) && !IsDone(Step::AttackAndEndTurn)) {
        ShowMessage(
            "Heros and summons can attack once per turn and summons cannot attack the turn they "
            "are cast. Now press End Turn.",
            {Sight::OwnHero, Sight::Companion, Sight::EndTurnButton});
        tutorialPointer->PointAt(Sight::EndTurnButton);
    }
    if (DigestOnce(Step::CounterAttacks)) {
        ShowMessage(
            "When you're being attacked with a melee weapon you will automatically counter attack. "
            "But be careful, the same goes for your enemy.",
            {Sight::OwnHero, Sight::Companion, Sight::EnemyHero});
    }
}

void TutorialControl::OnNotificationHidden(const NotificationHiddenEvent& /*event*/) {
    if (!IsUnfinished() || GC().GetGameState() != GameState::Playing) return;
    if (_zoomInvitationWaits) return InviteToZoomWeapon();
    if (IsDone(Step::CounterAttacks) && DigestOnce(Step::EquipWeapon2)) {
        ShowMessage(
            "Now play the Quarter staff weapon by dragging it onto the battlefield. It will appear "
            "next to your hero which means your hero has equipped that weapon.",
            {Sight::WeaponInHand, Sight::OwnHero});
        tutorialPointer2->Slide(Sight::WeaponInHand, Sight::Battlefield);
    } else if (IsDone(Step::WeaponExplanation1)) {
        ContinueWeaponExplanation();
    }
}

void TutorialControl::ContinueWeaponExplanation() {
    if (DigestOnce(Step::WeaponExplanation2)) {
        tutorialPointer->Hide();
        ShowMessage(
            "The number on the left shows the Weapon's attack strength, this shows the damage that "
            "your hero will deal, while this Weapon is equipped.",
            {Sight::ZoomedCard});
    } else if (DigestOnce(Step::WeaponExplanation3)) {
        ShowMessage(
            "The number on the right indicates the Weapon's uses remaining. Each time your hero "
            "attacks or counter attacks, the uses reduce by one.",
            {Sight::ZoomedCard});
    } else if (DigestOnce(Step::WeaponExplanation4)) {
        ShowMessage("You have covered the basics of combat, now you'll need to beat those guards!",
                    {Sight::FirstGuard, Sight::LastGuard, Sight::ZoomedCard});
    }
}

void TutorialControl::OnWeaponEquipped() {
    HidePointers();
    if (!IsPlayersTurn()) return;
    if (!IsDone(Step::AttackAndEndTurn) && IsDone(Step::EquipWeapon2)) {
        tutorialPointer2->Slide(Sight::OwnHero, Sight::EnemyHero, Ease::OutSine);
        ShowMessage("Now your hero can attack. Drag from your hero to attack an enemy.",
                    {Sight::OwnHero, Sight::EnemyHero});
    }
    if (!IsDone(Step::Guard)) return;
    if (DigestOnce(Step::WeaponEquipped2)) {
        ShowMessage(
            "Remember your weapon will break after the number of uses indicated on the card. You "
            "can replace it with another at any time.",
            {Sight::OwnWeapon});
        _zoomInvitationWaits = !IsDone(Step::WeaponExplanation1);
    } else if (!IsDone(Step::WeaponExplanation1)) {
        InviteToZoomWeapon();
    }
}

void TutorialControl::InviteToZoomWeapon() {
    tutorialPointer->PointAt(Sight::OwnWeapon);
    ShowMessage("Now let's take a closer look at your equipped Weapon card. Tap to expand it.",
                {Sight::OwnWeapon});
}

// By the time the enemy's pass is heard here, the pointers may be those of the player's new turn.
void TutorialControl::OnPassTurn(const PlayerPassTurnEvent& pass) {
    if (pass.player != &GC().GetPlayer1()) return;
    HidePointers();
    DigestOnce(Step::AttackAndEndTurn);
}

void TutorialControl::OnCharacterHealed(const CharacterHealedEvent& heal) {
    HidePointers();
    if (!IsPlayersTurn()) return;
    DigestOnce(Step::Healing);
    if (!IsDone(Step::FinishCombat)) {
        ShowMessage(
            "That feels better! Your weapon ran out of uses and was discarded. Equip another one "
            "and finish that bandit off!",
            {Sight::OwnHero, Sight::WeaponInHand, Sight::EnemyHero});
    } else if (heal.sourceCard && heal.sourceCard->uniqueID == kRecuperateID &&
               DigestOnce(Step::RecuperateSkillUsed)) {
        ShowMessage(
            "You have used your Recuperate skill to heal. Active skills have a limited number of "
            "uses indicated on the card.",
            {Sight::OwnHero, Sight::OwnSkill});
    }
}

void TutorialControl::OnArmorDamaged(const HeroArmorDamagedEvent& hit) {
    if (!IsPlayers(hit.attackerCard)) return;
    HidePointers();
    if (!DigestOnce(Step::ArmorExplained)) return;
    ShowMessage(
        "When a hero with armor points is damaged, the armor is reduced to 0 before any life "
        "points are deducted.",
        {Sight::EnemyHero});
}

void TutorialControl::OnCardExpanded(const CardExpandedEvent& zoom) {
    if (!IsUnfinished() || !Is<Weapon>(zoom.card)) return;
    if (IsDone(Step::EquipWeapon2) && IsDone(Step::Guard) && DigestOnce(Step::WeaponExplanation1)) {
        ShowMessage(
            "The number on the top left indicates the amount of Mana that is needed to equip this "
            "Weapon. Your current Mana pool is shown in the blue crystal on the bottom right of "
            "the playing field. It replenishes every turn and one Mana is added to the pool.",
            {Sight::ZoomedCard, Sight::ManaPool});
    }
}

}  // namespace tarnwick
