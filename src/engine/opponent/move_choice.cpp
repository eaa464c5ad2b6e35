/*
 * Picks one move for the computer by trying fixed rules in order and taking the first that
 * applies: play a card, attack, use the delay zone, or else pass. A rule that finds nothing
 * returns an empty Choice or a null card, which lets the next one try. The two rule classes sort
 * their candidates once, in their constructors, and are built afresh for each call, so nothing is
 * remembered from one move to the next.
 */
#include "engine/opponent/move_choice.h"

#include <cstdint>
#include <optional>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"

namespace tarnwick {
namespace {

using Choice = std::optional<Move>;
/// Sums and negations of life, armour, attack and cost, which buffs pile up in a long battle.
using Wide = std::int64_t;

// The ability itself looks for a target. Null makes the rules for skills, castables and sigils
// pass the card over.
bool HasTarget(const Card* card) {
    return card->MainAbility().AIFindTarget() != nullptr;
}

// An attack below 1 rules a character out even when it may attack, so no move is spent on a blow
// without damage.
bool IsAbleToAttack(const Character* character) {
    return character->CanAttackThisTurn() && character->GetCurrentAttack() >= 1;
}

Choice CastIfAny(Card* card) {
    return card ? Choice(Move::Cast(*card)) : std::nullopt;
}

/// The rules for playing a card. Dearer cards go first.
class CardRules {
public:
    // Negating the cost makes an ascending sort put the dearer cards first: costs 2, 5 and 3
    // become -2, -5 and -3, which gives 5, 3, 2. Widening comes before the negation, so the
    // smallest int cannot overflow.
    explicit CardRules(const Player& own)
        : _own(own),
          _hand(SortedBy(Filtered(own.cardsInHand, std::mem_fn(&Card::CanBeCastThisTurn)),
                         [](const Card* card) { return -Wide{card->GetModifiedManaCost()}; })) {}

    // The order of this list outranks cost. A cheap creature is played before a dear weapon,
    // because cost only ranks the cards within one rule.
    Choice Choose() const {
        for (const auto rule : {&CardRules::ACreature, &CardRules::AWeapon, &CardRules::ASkill,
                                &CardRules::ACastable, &CardRules::ASigil}) {
            if (Card* card = (this->*rule)()) return Move::Cast(*card);
        }
        return std::nullopt;
    }

private:
    Card* ACreature() const { return FirstWhere(_hand, Is<Creature, Card>); }

    // While a weapon is equipped, none is cast from the hand; CardToPark may park the spare one
    // instead.
    Card* AWeapon() const {
        return _own.currentWeapon ? nullptr : FirstWhere(_hand, Is<Weapon, Card>);
    }

    // Skills are not part of `_hand`, so this rule has to check for itself that they can be cast.
    // They are tried in their own order, not by cost.
    Card* ASkill() const {
        return FirstWhere(_own.skills, [](const Skill* skill) {
            return skill->CanBeCastThisTurn() && HasTarget(skill);
        });
    }

    Card* ACastable() const {
        return FirstWhere(_hand, [this](const Card* card) {
            // With the delay zone in use, a card that has a delayed ability is left for
            // UseDelayZone, which gets its turn only after cards and attacks have found nothing.
            const bool keptForParking = _own.GC().usingDelayZone && card->GetDelayedAbility();
            return Is<Castable>(card) && !keptForParking && HasTarget(card);
        });
    }

    Card* ASigil() const {
        return FirstWhere(_hand,
                          [](const Card* card) { return Is<Sigil>(card) && HasTarget(card); });
    }

    const Player& _own;
    /// The cards that can be cast now.
    std::vector<Card*> _hand;
};

/// The rules for attacking. The weakest attacker goes first, against the toughest victim.
class AttackRules {
public:
    explicit AttackRules(const Player& own)
        : _hero(own.GetHero()),
          _enemy(own.GetOpponent()),
          _enemyHero(_enemy.GetHero()),
          _attackers(SortedBy(Filtered(own.cardsInPlay, IsAbleToAttack),
                              std::mem_fn(&Creature::GetCurrentAttack))),
          _victims(SortedBy(_enemy.cardsInPlay, [](const Creature* victim) {
              return -Wide{victim->GetCurrentLife()};
          })) {}

    Choice Choose() const {
        for (const auto rule : {&AttackRules::Lethal, &AttackRules::Trade, &AttackRules::BreakGuard,
                                &AttackRules::Face, &AttackRules::HeroAttack}) {
            if (const Choice choice = (this->*rule)()) return choice;
        }
        return std::nullopt;
    }

private:
    // Life equal to the attack counts as a kill. What the attacker would lose in the exchange is
    // not weighed.
    static bool Kills(const Character& attacker, const Creature& victim) {
        return victim.GetCurrentLife() <= attacker.GetCurrentAttack();
    }

    // The unused attacker gives this test the same signature as Kills, which HeroAttack needs to
    // loop over both in one list.
    static bool Guards(const Character& /*attacker*/, const Creature& victim) {
        return victim.HasEffect<Guard>();
    }

    // Victims come toughest first, so with Kills as the test this finds the largest creature that
    // the attacker can still kill: an attack of 4 against lives of 6, 4 and 2 picks the 4.
    template <class Test>
    Choice AttackFirstVictim(Character& attacker, Test wanted) const {
        for (Creature* victim : _victims) {
            if (wanted(attacker, *victim) && victim->CanBeAttackedBy(attacker)) {
                return Move::Aim(attacker, *victim);
            }
        }
        return std::nullopt;
    }

    // Tries all victims for the weakest attacker before it turns to the next, which keeps the
    // stronger attackers for later moves.
    template <class Test>
    Choice AttackWithACreature(Test wanted) const {
        for (Creature* attacker : _attackers) {
            if (const Choice choice = AttackFirstVictim(*attacker, wanted)) return choice;
        }
        return std::nullopt;
    }

    // Armour is not counted.
    Choice Lethal() const {
        // Adds up the attack of all who can hit the enemy hero, but sends only the first of them,
        // as one call makes one move. Attacks of 2, 3 and 1 against 6 life add up to 6, so the 2
        // goes now; the next call counts again with those that are left.
        Character* first = nullptr;
        Wide total = 0;
        const auto gather = [&](Character& attacker) {
            if (!_enemyHero.CanBeAttackedBy(attacker)) return;
            if (!first) first = &attacker;
            total += attacker.GetCurrentAttack();
        };
        for (Creature* attacker : _attackers) gather(*attacker);
        // The hero is gathered last and so leads the attack only when no creature can reach the
        // enemy hero.
        if (IsAbleToAttack(&_hero)) gather(_hero);
        if (!first || total < _enemyHero.GetCurrentLife()) return std::nullopt;
        return Move::Aim(*first, _enemyHero);
    }

    Choice Trade() const { return AttackWithACreature(Kills); }

    // Comes after Trade, so no creature has a kill to make. The guard is attacked even though it
    // will survive this blow.
    Choice BreakGuard() const { return AttackWithACreature(Guards); }

    Choice Face() const {
        for (Creature* attacker : _attackers) {
            if (_enemyHero.CanBeAttackedBy(*attacker)) return Move::Aim(*attacker, _enemyHero);
        }
        return std::nullopt;
    }

    // Looks for a kill first, then for a guard, and takes either only if the hero outlives the
    // blow in return. The enemy hero is the last resort.
    Choice HeroAttack() const {
        if (!IsAbleToAttack(&_hero)) return std::nullopt;
        for (const auto wanted : {Kills, Guards}) {
            const auto wantedAndSafe = [&](const Character& hero, const Creature& victim) {
                return wanted(hero, victim) && HeroSurvives(victim);
            };
            if (const Choice choice = AttackFirstVictim(_hero, wantedAndSafe)) return choice;
        }
        if (!_enemyHero.CanBeAttackedBy(_hero) || !HeroSurvivesDuel()) return std::nullopt;
        return Move::Aim(_hero, _enemyHero);
    }

    // Life and armour together must exceed the defender's attack: 3 life and 2 armour survive an
    // attack of 4, but not of 5.
    bool HeroSurvives(const Character& defender) const {
        return _hero.FightsAtRange() ||
               Wide{_hero.GetCurrentLife()} + _hero.GetCurrentArmor() > defender.GetCurrentAttack();
    }

    // The duel is refused only if all of these fail at once. One of them is enough, such as an
    // enemy hero without a weapon, whatever its attack.
    bool HeroSurvivesDuel() const {
        return HeroSurvives(_enemyHero) || !_enemy.currentWeapon || _enemyHero.FightsAtRange() ||
               _enemyHero.HasEffect<PreventAttack>() || _hero.HasEffect<Unattackable>();
    }

    Hero& _hero;
    // Members are initialised in the order of their declaration, so `_enemy` must stay above
    // `_enemyHero` and `_victims`, which are made from it.
    const Player& _enemy;
    Hero& _enemyHero;
    /// The creatures that are able to attack.
    std::vector<Creature*> _attackers;
    std::vector<Creature*> _victims;
};

// A delayed ability decides alone, by its own target. Without one, creatures and weapons need no
// target, while other cards need one for their main ability.
bool IsWorthUnparking(const Card& card) {
    if (!card.CanBeCastThisTurn()) return false;
    if (const Ability* delayed = card.GetDelayedAbility()) return delayed->AIFindTarget();
    return Is<Creature>(&card) || Is<Weapon>(&card) || HasTarget(&card);
}

// A spare weapon is worth parking: it is equipped by itself when the one in hand breaks.
Card* CardToPark(const Player& own) {
    const std::vector<Card*> castable =
        Filtered(own.cardsInHand, std::mem_fn(&Card::CanBeCastThisTurn));
    Card* spare = own.currentWeapon ? FirstWhere(castable, Is<Weapon, Card>) : nullptr;
    return spare ? spare : FirstWhere(castable, std::mem_fn(&Card::GetDelayedAbility));
}

// A parked card rules out parking another: while it waits, it is either cast or this rule yields
// nothing.
Choice UseDelayZone(const Player& own) {
    if (!own.GC().usingDelayZone) return std::nullopt;
    if (Card* parked = own.delayedCard.Get()) {
        return CastIfAny(IsWorthUnparking(*parked) ? parked : nullptr);
    }
    Card* card = CardToPark(own);
    return card ? Choice(Move::Park(*card)) : std::nullopt;
}

}  // namespace

// AttackRules is built only when no card can be played, and the delay zone is looked at only when
// no attack is left. The final pass ensures that there is always a move to return.
Move ChooseComputerMove(const Player& player) {
    if (const Choice play = CardRules(player).Choose()) return *play;
    if (const Choice attack = AttackRules(player).Choose()) return *attack;
    return UseDelayZone(player).value_or(Move::Pass());
}

}  // namespace tarnwick
