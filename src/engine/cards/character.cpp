/*
 * Holds the combat rules that heroes and creatures share: attack, who may strike whom, damage,
 * healing and death. A hit in TakeDamageFrom passes shield, immunity, modifiers and then
 * SufferHit, which a hero overrides, before CheckDeath has the controlling player destroy a
 * character without life. StoreLife is the one place that writes _currentLife, so that the _fallen
 * mark stays in step with it. OnTurnStarted grants the attack that CanAttackThisTurn asks for.
 */
#include "engine/cards/character.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "engine/cards/modifiers.h"
#include "engine/cards/number_ranges.h"
#include "platform/content/fields.h"

namespace tarnwick {

Character* AsCharacterInPlay(Card* card) {
    Character* character = As<Character>(card);
    return character && character->IsInPlay() ? character : nullptr;
}

void Character::Describe(Fields& fields) {
    Card::Describe(fields);
    fields("attack", initialAttack, kAttackRange);
    // Without it a creature would die as it arrives.
    fields.Required("life", initialLife, kLifeRange);
    fields("attackDamageType", attackDamageType);
    fields("race", race);
}

void Character::OnCreationScript() {
    Card::OnCreationScript();
    Listen<&Character::OnTurnStarted>();
}

void Character::InitialiseStats() {
    Card::InitialiseStats();
    _currentAttack = initialAttack;
    // Goes through StoreLife so that a printed life above 0 also clears an earlier _fallen mark.
    StoreLife(initialLife);
    _maxLife = initialLife;
    // The first attack comes with OnTurnStarted, so a creature summoned in the middle of a turn
    // has to wait for its player's next one.
    _attacksRemainingThisTurn = 0;
}

void Character::OnTurnStarted(const TurnStartedEvent& turn) {
    if (controllingPlayer == turn.currentPlayer && IsInPlay()) _attacksRemainingThisTurn = 1;
}

std::string Character::RacesText() const {
    std::vector<std::string> names;
    for (const Race each : race) names.push_back(Menus().GetLocalizedString(NameOf(each)));
    return Join(names, ", ");
}

int Character::AttackBonus() const {
    int bonus = 0;
    for (const CardEffect* effect : currentEffects) {
        if (const auto* modifier = As<ModifyAttack>(effect)) bonus += modifier->GetModifiedAmount();
    }
    return bonus;
}

int Character::GetCurrentAttack() const {
    // Only the answer is held at 0, not the stored attack. An attack of 2 with a bonus of -3 gives
    // 0, and a further +2 then gives 1, not 2.
    return std::max(0, _currentAttack + AttackBonus());
}

int Character::GetCurrentAttackWithPrevention() const {
    return HasEffect<PreventAttack>() ? 0 : GetCurrentAttack();
}

void Character::SetCurrentAttack(int newAmount) {
    _currentAttack = newAmount;
    PublishStatusChanged();
}

bool Character::CanAttackThisTurn() const {
    return _attacksRemainingThisTurn > 0 && controllingPlayer->isCurrentPlayer() && IsInPlay() &&
           !HasEffect<PreventAttack>();
}

bool Character::CanBeAttackedBy(const Character& attacker) const {
    if (!attacker.CanAttackThisTurn() || !IsInPlay()) return false;
    if (attacker.controllingPlayer == controllingPlayer || HasEffect<Unattackable>()) return false;
    return !HasEffect<Flying>() || attacker.HasEffect<Flying>() || attacker.FightsAtRange();
}

void Character::StoreLife(int life) {
    _currentLife = life;
    // Life above 0 ends the fall, so the character can be marked again when it next drops to 0.
    if (life > 0) _fallen = false;
}

bool Character::MarkFallen() {
    if (_fallen) return false;
    // The mark is set only when life has run out. A character destroyed with life left stays
    // unmarked, and a later call answers true again.
    _fallen = _currentLife <= 0;
    return true;
}

void Character::SetCurrentLife(int newLife) {
    StoreLife(newLife);
    // Outside the playing state, a life of 0 or less is stored and shown but destroys nothing.
    if (GC().GetGameState() == GameState::Playing) {
        CheckDeath();
    } else {
        PublishStatusChanged();
    }
}

void Character::SetMaxLife(int newMaxLife) {
    _maxLife = newMaxLife;
    PublishStatusChanged();
}

void Character::TakeDamageFrom(Card* card, int amount, DamageType damageType, HitDetails details) {
    if (amount == 0) return;
    // Both wards are asked before either answer is used, so one hit can use up a shield and a
    // one-shot immunity together.
    const bool shielded = UseUpShield();
    const bool immune = ResistByImmunity(damageType);
    IncomingHit hit{damageType, shielded || immune ? 0 : amount, card, this,
                    details.isCounterAttack};
    // Modifiers work on the 0 that an immunity leaves of a hit on a hero, but not on a creature.
    if (!immune || Is<Hero>(this)) ApplyModifiers(hit);
    SufferHit(hit, details.cardEffect);
    // Sent even when the wards or modifiers have brought the hit down to 0, with the amount that
    // is left and not the one passed in.
    Publish(CharacterDamagedEvent{.attackerCard = card,
                                  .defenderCard = this,
                                  .amount = hit.amount,
                                  .cardEffect = details.cardEffect,
                                  .damageType = damageType,
                                  .isCounterAttack = details.isCounterAttack});
    // CheckDeath also tells the views about the new life, so a caller that delays death must call
    // it afterwards for both reasons.
    if (!details.delayedDeath) CheckDeath();
}

bool Character::UseUpShield() {
    // Effects are kept oldest first, so the oldest shield goes and a second one stays for a later
    // hit.
    CardEffect* shield = FirstWhere(currentEffects, Is<Shield, CardEffect>);
    if (shield) RemoveCardEffect(*shield);
    return shield != nullptr;
}

bool Character::ResistByImmunity(DamageType damageType) {
    const auto matches = [&](const auto* ward) { return Covers(ward->damageType, damageType); };
    // One-shot wards are looked for first, so one is used up even when a permanent immunity covers
    // the same damage type.
    if (CardEffect* ward = FirstWhere(GetEffectsOfType<DamageImmunityOneShot>(), matches)) {
        RemoveCardEffect(*ward);
        return true;
    }
    return std::ranges::any_of(GetEffectsOfType<DamageImmunityPermanent>(), matches);
}

void Character::ApplyModifiers(IncomingHit& hit) {
    // A hit without a source, or whose source has no controlling player, skips the global
    // modifiers but still meets the bearer's own reductions.
    if (const Player* dealer = hit.sourceCard ? hit.sourceCard->controllingPlayer.Get() : nullptr) {
        // The dealer's side goes first, and the order matters because a plain modifier stops at 0.
        // A hit of 2 under -3 and then +2 ends as 2; the other way round it ends as 1.
        for (const Player* side : {dealer, static_cast<const Player*>(&dealer->GetOpponent())}) {
            for (auto* modifier : side->GetEffectsInPlayOfType<GlobalDamageModification>()) {
                hit.amount = modifier->ModifiedDamageAmount(hit);
            }
        }
    }
    for (auto* reduction : GetEffectsOfType<DamageReduction>()) {
        hit.amount = reduction->ModifiedDamageAmount(hit);
    }
}

void Character::SufferHit(const IncomingHit& hit, CardEffect* /*cardEffect*/) {
    // Life may go below 0: a hit of 5 on a life of 3 stores -2. Healing before a delayed death
    // check starts from that figure.
    StoreLife(_currentLife - hit.amount);
}

void Character::ReduceLifeFrom(Card* card, int amount, CardEffect* cardEffect) {
    StoreLife(_currentLife - amount);
    Publish(CharacterLifeReducedEvent{
        .attackerCard = card, .defenderCard = this, .amount = amount, .cardEffect = cardEffect});
    PublishStatusChanged();
    if (_currentLife <= 0) controllingPlayer->DestroyCard(*this);
}

void Character::RestoreLifeFrom(Card* card, int amount, CardEffect* cardEffect) {
    // At life 8 of 10, healing 5 restores 2, and the event reports 2.
    const int healed = std::min(amount, _maxLife - _currentLife);
    StoreLife(_currentLife + healed);
    Publish(CharacterHealedEvent{
        .sourceCard = card, .targetCard = this, .amount = healed, .cardEffect = cardEffect});
}

void Character::CheckDeath() {
    if (_currentLife <= 0) {
        controllingPlayer->DestroyCard(*this);
    } else {
        PublishStatusChanged();
    }
}

}  // namespace tarnwick
