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

// False for no card or a card without a controlling player, so damage without an attacker counts
// as nobody's.
bool IsPlayers(const Card* card) {
    return card && card->controllingPlayer && card->controllingPlayer->IsPlayer1();
}

bool IsGuarded(const Player& player) {
    // Only the front card is looked at, and the emptiness test must come first because front()
    // needs an element.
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
    // These two are registered whether or not the tutorial is enabled, so their handlers test
    // IsUnfinished themselves.
    Listen<&Self::OnNotificationHidden>();
    Listen<&Self::OnCardExpanded>();
}

bool TutorialControl::IsPlayersTurn() const {
    return GC().GetPlayer1().isCurrentPlayer();
}

void TutorialControl::OnTurnReady(const PlayerTurnReadyEvent& turn) {
    HidePointers();
    if (turn.player != &GC().GetPlayer1()) return;
    // A turn of the player's own shows that the way to the first battle was found, which stops the
    // menus from pointing there.
    DigestOnce(Step::FirstQuest);
    if (!IsDone(Step::MasterAttack)) {
        tutorialPointer2->Slide(Sight::Companion, Sight::EnemyHero);
        ShowMessage(Text::BattleIsOn, {Sight::Companion, Sight::EnemyHero});
    }
    if (IsDone(Step::AttackAndEndTurn) && !IsDone(Step::Healing)) {
        ShowMessage(Text::DrinkPotion, {Sight::OwnHero, Sight::PotionInHand});
        tutorialPointer2->Slide(Sight::PotionInHand, Sight::Battlefield);
    }
    // Tested before the Guard lesson below, so that the reminder comes a turn later: Guard is
    // digested on one turn, and this line first passes on the next.
    if (IsDone(Step::Guard) && DigestOnce(Step::HealReminder)) RemindOfHealing();
    // DigestOnce stands last because it records the step as done; earlier in the condition it
    // would use up the lesson on a turn without a guard.
    if (IsDone(Step::ContinueToExplore) && IsGuarded(GC().GetPlayer2()) &&
        DigestOnce(Step::Guard)) {
        ShowMessage(Text::Guards, {Sight::FirstGuard, Sight::LastGuard, Sight::EnemyHero});
    }
}

void TutorialControl::RemindOfHealing() {
    ShowMessage(MS().heroMenu->GetLevelForClass(HeroClass::Warrior) <= 0
                    ? Text::HealReminder
                    : Text::HealReminderWithSkill,
                {Sight::OwnHero, Sight::OwnSkill});
}

void TutorialControl::OnCharacterDamaged(const CharacterDamagedEvent& hit) {
    if (!IsPlayers(hit.attackerCard)) return;
    HidePointers();
    if (!IsPlayersTurn() || !IsDone(Step::FirstQuest)) return;
    // The first hit digests MasterAttack and so skips this message, leaving room for
    // CounterAttacks below. From the second hit until the turn is passed, the player is told to
    // end the turn.
    if (!DigestOnce(Step::MasterAttack) && !IsDone(Step::AttackAndEndTurn)) {
        ShowMessage(Text::EndTurn, {Sight::OwnHero, Sight::Companion, Sight::EndTurnButton});
        tutorialPointer->PointAt(Sight::EndTurnButton);
    }
    if (DigestOnce(Step::CounterAttacks)) {
        ShowMessage(Text::CounterAttacks, {Sight::OwnHero, Sight::Companion, Sight::EnemyHero});
    }
}

void TutorialControl::OnNotificationHidden(const NotificationHiddenEvent& /*event*/) {
    if (!IsUnfinished() || GC().GetGameState() != GameState::Playing) return;
    // InviteToZoomWeapon shows a message, which clears the flag, so the invitation is not repeated
    // by its own closing.
    if (_zoomInvitationWaits) return InviteToZoomWeapon();
    if (IsDone(Step::CounterAttacks) && DigestOnce(Step::EquipWeapon2)) {
        ShowMessage(Text::PlayWeapon, {Sight::WeaponInHand, Sight::OwnHero});
        tutorialPointer2->Slide(Sight::WeaponInHand, Sight::Battlefield);
    } else if (IsDone(Step::WeaponExplanation1)) {
        ContinueWeaponExplanation();
    }
}

void TutorialControl::ContinueWeaponExplanation() {
    // Each hidden notification moves one step on: DigestOnce is false for steps already done, so
    // the first one left is shown. After the fourth, nothing follows.
    if (DigestOnce(Step::WeaponExplanation2)) {
        tutorialPointer->Hide();
        ShowMessage(Text::WeaponAttack, {Sight::ZoomedCard});
    } else if (DigestOnce(Step::WeaponExplanation3)) {
        ShowMessage(Text::WeaponUses, {Sight::ZoomedCard});
    } else if (DigestOnce(Step::WeaponExplanation4)) {
        ShowMessage(Text::BeatTheGuards, {Sight::FirstGuard, Sight::LastGuard, Sight::ZoomedCard});
    }
}

void TutorialControl::OnWeaponEquipped() {
    HidePointers();
    if (!IsPlayersTurn()) return;
    if (!IsDone(Step::AttackAndEndTurn) && IsDone(Step::EquipWeapon2)) {
        tutorialPointer2->Slide(Sight::OwnHero, Sight::EnemyHero, Ease::OutSine);
        ShowMessage(Text::HeroCanAttack, {Sight::OwnHero, Sight::EnemyHero});
    }
    if (!IsDone(Step::Guard)) return;
    if (DigestOnce(Step::WeaponEquipped2)) {
        ShowMessage(Text::WeaponBreaks, {Sight::OwnWeapon});
        // Set after ShowMessage, which clears the flag. The invitation then waits until the
        // WeaponBreaks notice is hidden; a weapon equipped later brings it at once.
        _zoomInvitationWaits = !IsDone(Step::WeaponExplanation1);
    } else if (!IsDone(Step::WeaponExplanation1)) {
        InviteToZoomWeapon();
    }
}

void TutorialControl::InviteToZoomWeapon() {
    tutorialPointer->PointAt(Sight::OwnWeapon);
    ShowMessage(Text::ZoomWeapon, {Sight::OwnWeapon});
}

// By the time the enemy's pass is heard here, the pointers may be those of the player's new turn.
void TutorialControl::OnPassTurn(const PlayerPassTurnEvent& pass) {
    if (pass.player != &GC().GetPlayer1()) return;
    HidePointers();
    // Ends the EndTurn message and lets the potion lesson start on the player's next turn.
    DigestOnce(Step::AttackAndEndTurn);
}

void TutorialControl::OnCharacterHealed(const CharacterHealedEvent& heal) {
    HidePointers();
    if (!IsPlayersTurn()) return;
    DigestOnce(Step::Healing);
    // Until the first fight is finished, every heal in the player's turn gets this message; later
    // only the skill named by kRecuperateID gets one, and once.
    if (!IsDone(Step::FinishCombat)) {
        ShowMessage(Text::FeelsBetter, {Sight::OwnHero, Sight::WeaponInHand, Sight::EnemyHero});
    } else if (heal.sourceCard && heal.sourceCard->uniqueID == kRecuperateID &&
               DigestOnce(Step::RecuperateSkillUsed)) {
        ShowMessage(Text::SkillUsed, {Sight::OwnHero, Sight::OwnSkill});
    }
}

void TutorialControl::OnArmorDamaged(const HeroArmorDamagedEvent& hit) {
    if (!IsPlayers(hit.attackerCard)) return;
    HidePointers();
    if (!DigestOnce(Step::ArmorExplained)) return;
    ShowMessage(Text::Armour, {Sight::EnemyHero});
}

void TutorialControl::OnCardExpanded(const CardExpandedEvent& zoom) {
    if (!IsUnfinished() || !Is<Weapon>(zoom.card)) return;
    // Starts the chain that ContinueWeaponExplanation carries on as the notices are hidden. An
    // uninvited zoom counts too.
    if (IsDone(Step::EquipWeapon2) && IsDone(Step::Guard) && DigestOnce(Step::WeaponExplanation1)) {
        ShowMessage(Text::WeaponCost, {Sight::ZoomedCard, Sight::ManaPool});
    }
}

}  // namespace tarnwick
