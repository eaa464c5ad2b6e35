/*
 * Turns requests to play, park or aim a card into their effects. A cast request is carried out
 * after a pause, parking happens at once, and an aim is published as a `CardTargetedEvent`, which
 * leads back to `CastCard` or to a fight. `CastCard` pays, lifts the card out of its old zone and
 * only then resolves it by its kind. An attack on a hero may first be turned on a parked card that
 * intercepts it.
 */
#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "platform/scene/scene.h"

namespace tarnwick {
namespace {

// An empty delay slot gives a null card, which intercepts nothing.
bool Intercepts(const Card* card) {
    return card && std::ranges::any_of(card->abilities, [](const Ability* ability) {
               return dynamic_cast<const HeroAttackIntercept*>(ability) != nullptr;
           });
}

}  // namespace

void Player::OnCardCast(const CardCastEvent& request) {
    // Both players listen for these requests, so each must answer only for its own cards.
    if (request.card->controllingPlayer != this) return;
    GC().CarryOutMove(this, [card = Handle(request.card)] {
        card->controllingPlayer->CastCard(*card, nullptr, /*pay=*/true);
    });
}

void Player::OnCardPutIntoDelayZone(const PlayerPutCardIntoDelayZoneEvent& request) {
    Card& card = *request.card;
    if (Is<Skill>(&card) || Is<Hero>(&card) || card.controllingPlayer != this) return;
    PutCardIntoDelayZone(card);
    GC().FollowUpParking(*this);
}

void Player::PutCardIntoDelayZone(Card& card) {
    delayedCard = &card;
    roundDelayed = GC().GetCurrentRound();
    // Payment must come before the cost drops to 0. A card of cost 3 takes 3 resources here, and
    // `CastCard` later takes 0 for it unless its cost has changed again.
    Pay(card);
    if (Contains(cardsInHand, &card)) RemoveHandCard(card);
    card.SetModifiedManaCost(0);
    Publish(CardPutIntoDelayZoneEvent{.card = &card});
}

void Player::Pay(const Card& card) {
    // No lower limit is applied: a cost of 3 paid from 2 resources leaves -1. Whether the card is
    // affordable has to be settled before this.
    SetResourcesThisTurn(_resourcesThisTurn - card.GetModifiedManaCost());
}

// The computer always aims at the ability's own choice, whatever it was handed.
Character* Player::AimOf(const Ability& ability, Character* chosenTarget) const {
    return IsPlayer1() ? chosenTarget : ability.AIFindTarget();
}

void Player::CastCard(Card& card, Character* target, bool pay) {
    if (pay) Pay(card);
    if (Contains(cardsInHand, &card)) RemoveHandCard(card);
    // This is read before `LeaveDelayZone` empties the slot; afterwards the card could no longer
    // be told from one that was not parked.
    const bool fromDelayZone = delayedCard == &card;
    LeaveDelayZone(card);
    Remove(cardsInDeck, &card);
    Remove(cardsInDiscardPile, &card);

    // The delayed ability goes before the card's kind. A parked creature that has one resolves it
    // and is then discarded, instead of being summoned, unless the ability has put it in a zone.
    if (fromDelayZone && card.GetDelayedAbility()) {
        ActivateDelayedAbility(card, target);
    } else if (auto* creature = As<Creature>(&card)) {
        SummonCreature(*creature, fromDelayZone);
    } else if (auto* weapon = As<Weapon>(&card)) {
        EquipWeapon(*weapon, fromDelayZone);
    } else if (auto* castable = As<Castable>(&card)) {
        CastCastable(*castable, target, fromDelayZone);
    } else if (auto* skill = As<Skill>(&card)) {
        UseSkill(*skill, target);
    } else if (auto* sigil = As<Sigil>(&card)) {
        InscribeSigil(*sigil, fromDelayZone);
    }
}

// The card reaches the discard pile even when its resolution fails, unless it has put itself
// somewhere else.
template <class Resolution>
void Player::ResolveAndDiscard(Card& card, Resolution resolution) {
    GetScene().log.Guard(resolution);
    if (!IsInAZone(card)) cardsInDiscardPile.push_back(&card);
}

void Player::CastCastable(Castable& castable, Character* target, bool fromDelayZone) {
    ResolveAndDiscard(castable, [&] {
        Ability& ability = castable.MainAbility();
        // If the ability throws, the cast event below is not published, though the card is still
        // discarded.
        ability.ResolveAbility(AimOf(ability, target), fromDelayZone);
        Publish(CastableCastEvent{.card = &castable, .castFromDelayedZone = fromDelayZone});
    });
}

void Player::ActivateDelayedAbility(Card& card, Character* target) {
    ResolveAndDiscard(card, [&] {
        card.MainAbility().ResolveAbility(AimOf(*card.GetDelayedAbility(), target), true);
        Publish(DelayedAbilityActivatedEvent{.card = &card});
    });
}

void Player::UseSkill(Skill& skill, Character* target) {
    Ability& ability = skill.MainAbility();
    target = AimOf(ability, target);
    // The use is spent before the ability resolves, so an ability that looks at its own skill
    // finds it already spent.
    skill.SpendUse();
    ability.ResolveAbility(target, false);
    Publish(SkillUsedEvent{.card = &skill});
}

void Player::CardTargetACard(Card& source, Card& target, bool noPostProcess) {
    if (InterceptAttack(source, target, noPostProcess)) return;
    Character* attacker = As<Character>(&source);
    Character* defender = As<Character>(&target);
    // A parked creature that is aimed for its delayed ability is not attacking, so no attack is
    // announced for it.
    if (attacker && defender && !source.IsParkedWithDelayedAbility()) {
        // A listener that fails cannot stop the declared attack, because the guard contains the
        // failure and the move below still goes ahead.
        GetScene().log.Guard([&] {
            Publish(CharacterAttacksEvent{.sourceCard = attacker, .targetCard = defender});
        });
    }
    GC().CarryOutMove(noPostProcess ? nullptr : this,
                      [this, from = Handle(&source), to = Handle(&target)] {
                          Publish(CardTargetedEvent{.sourceCard = &*from, .targetCard = &*to});
                      });
}

bool Player::InterceptAttack(Card& source, Card& target, bool noPostProcess) {
    Player& defender = *target.controllingPlayer;
    // Only a character of the current player that is aimed at the other side's hero sets this off;
    // a castable or a skill aimed there does not.
    const bool attacksHero = Is<Character>(&source) && Is<Hero>(&target) &&
                             source.controllingPlayer->isCurrentPlayer() &&
                             !defender.isCurrentPlayer();
    // A handle of its own is kept because `CastCard` empties the delay slot, while the redirected
    // attack still needs the card.
    const Handle<Card> interceptor = defender.delayedCard;
    if (!attacksHero || !Intercepts(interceptor.Get())) return false;

    GetScene().log.Guard([&] { defender.CastCard(*interceptor, nullptr, /*pay=*/true); });
    // The queue runs first, so whatever the interceptor's arrival triggered resolves before the
    // attack goes on. The repeated call is aimed at the interceptor and no longer at the hero, so
    // it is not intercepted again.
    GC().InterruptWith([this, attacker = Handle(&source), interceptor, noPostProcess] {
        CardTargetACard(*attacker, *interceptor, noPostProcess);
    });
    return true;
}

}  // namespace tarnwick
