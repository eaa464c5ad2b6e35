#include "rig/play/move_worth.h"

#include <cstdlib>

#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "library/damage.h"
#include "library/healing.h"
#include "platform/base/text.h"

namespace tarnwick {
namespace {

constexpr float kWorthOfMana = 2;
/// A wound that does not kill a creature, by the point.
constexpr float kWorthOfWound = 0.3F;

float Real(int number) {
    return static_cast<float>(number);
}

const Player& OwnerOf(const Card& card) {
    return *card.controllingPlayer;
}

bool AreEnemies(const Card& a, const Card& b) {
    return a.controllingPlayer != b.controllingPlayer;
}

/// The damage that the other side shows for its next turn.
int ThreatTo(const Player& player) {
    const Player& enemy = player.GetOpponent();
    int threat = enemy.currentWeapon ? enemy.currentWeapon->GetCurrentAttack() : 0;
    for (const Creature* creature : enemy.cardsInPlay) {
        threat += creature->GetCurrentAttackWithPrevention();
    }
    return threat;
}

/// From 0 to 1, at which the hero would not outlast the next turn.
float DangerTo(const Player& player) {
    constexpr int kUnseenDamage = 3;
    const int toughness = std::max(Toughness(player.GetHero()), 1);
    return std::min(Real(ThreatTo(player) + kUnseenDamage) / Real(toughness), 1.0F);
}

/// One point of a hero's life, which is dearer the nearer its end is.
float WorthOfLife(const Player& player) {
    const float danger = DangerTo(player);
    return 0.7F + 1.5F * danger * danger;
}

float WorthOf(const Character& creature) {
    const float harm = 1.2F + 0.5F * WorthOfLife(OwnerOf(creature).GetOpponent());
    return 1 + harm * Real(creature.GetCurrentAttack()) + 0.7F * Real(creature.GetCurrentLife());
}

/// What the victim's side loses by a hit.
float LossBy(int damage, const Character& victim) {
    if (damage <= 0) return 0;
    if (victim.HasEffect<Shield>()) return 1;
    if (Is<Hero>(&victim)) return Real(damage) * WorthOfLife(OwnerOf(victim));
    // A guard has to fall before anything else can be done.
    const float guard = victim.HasEffect<Guard>() ? 1.5F : 1;
    if (damage >= victim.GetCurrentLife()) return guard * WorthOf(victim);
    return guard * guard * kWorthOfWound * Real(damage);
}

int CounterBlow(const Character& attacker, const Character& defender) {
    const bool spared =
        attacker.FightsAtRange() || defender.FightsAtRange() || attacker.HasEffect<Unattackable>();
    return spared ? 0 : defender.GetCurrentAttackWithPrevention();
}

/// The ability that playing the card resolves, if it is of that class.
template <class T = Ability>
const T* ResolvedBy(const Card& card) {
    if (card.IsParkedWithDelayedAbility()) return dynamic_cast<const T*>(card.GetDelayedAbility());
    const bool resolves = (Is<Castable>(&card) || Is<Skill>(&card)) && !card.abilities.empty();
    return resolves ? dynamic_cast<const T*>(&card.MainAbility()) : nullptr;
}

bool Mentions(std::string_view text, std::initializer_list<std::string_view> phrases) {
    return std::ranges::any_of(phrases,
                               [&](auto phrase) { return text.find(phrase) != text.npos; });
}

int LastNumberIn(std::string_view text) {
    int number = 0;
    for (const std::string_view word : Split(text, " ")) {
        if (const int value = std::atoi(std::string(word).c_str())) number = value;
    }
    return number;
}

/// What playing the card costs its own hero, as a player reads it from the card's text.
int HarmToOwnHero(const Move& move) {
    if (move.kind == Move::Kind::Park) return 0;
    const std::string text = move.card->FillIn(move.card->cardDescription);
    int harm = 0;
    for (const std::string_view sentence : Split(text, ". ")) {
        const bool hurts =
            Mentions(sentence, {"damage", "lose"}) &&
            Mentions(sentence, {"to your hero", "and your hero", "our hero takes", "our hero loses",
                                "both heroes", "all characters"}) &&
            !Mentions(sentence, {"estore", "less", "armour"});
        if (hurts) harm += LastNumberIn(sentence);
        if (move.target && Mentions(sentence, {"counter-attacks"})) {
            harm += move.target->GetCurrentAttackWithPrevention();
        }
    }
    return harm;
}

/// What a card is presumably worth, going by its price.
float ListedWorth(const Card& card) {
    return 1 + kWorthOfMana * Real(card.manaCost);
}

float WorthOfHealing(int amount, const Character& target) {
    const int healed = std::min(amount, target.GetMaxLife() - target.GetCurrentLife());
    const float worth = Is<Hero>(&target) ? WorthOfLife(OwnerOf(target)) : 0.7F;
    return worth * Real(healed) - 0.2F * Real(amount);
}

float WorthOfAiming(const Card& card, const Character& target) {
    const Ability& ability = *ResolvedBy(card);
    const auto* damage = ResolvedBy<Damage>(card);
    if ((damage || ability.aiHintOffensive) != AreEnemies(card, target)) return 0;
    if (const auto* heal = ResolvedBy<Heal>(card); heal && heal->healAmount > 0) {
        return WorthOfHealing(heal->healAmount, target);
    }
    if (damage && damage->damageAmount > 0) {
        // A card is kept for a kill, unless there is nothing else to spend the mana on.
        const float keeping = Is<Skill>(&card) ? 0 : 0.3F * Real(damage->damageAmount);
        return LossBy(damage->damageAmount, target) - keeping;
    }
    if (Is<Hero>(&target)) {
        const bool suits = ability.aiHintPrioritiseHero || ability.AIFindTarget() == &target;
        return suits ? ListedWorth(card) * (ability.aiHintPrioritiseHero ? 1 : 0.5F) : 0;
    }
    // The better the creature, the more it matters what is done to it.
    const float worth = WorthOf(target);
    return ListedWorth(card) * worth / (worth + 2) * (ability.aiHintPrioritiseHero ? 0.5F : 1.3F);
}

int BlowsLeft(const Weapon& weapon) {
    return weapon.GetCurrentAttack() * std::max(weapon.GetCurrentDurability(), 1);
}

float WorthOfCasting(const Card& card) {
    const Player& own = OwnerOf(card);
    if (const Ability* ability = ResolvedBy(card)) {
        if (const auto* heal = ResolvedBy<Heal>(card); heal && heal->healAmount > 0) {
            return WorthOfHealing(heal->healAmount, own.GetHero());
        }
        return ability->AIFindTarget() ? 0.8F * ListedWorth(card) : 0;
    }
    if (const auto* weapon = As<Weapon>(&card); weapon && own.currentWeapon) {
        return Real(BlowsLeft(*weapon) - 3 * BlowsLeft(*own.currentWeapon));
    }
    if (Is<Sigil>(&card)) {
        return Count(own.sigilsInPlay) < Player::kMaxSigils ? 0.8F * ListedWorth(card) : 0;
    }
    return 1.1F * ListedWorth(card);
}

// A parked weapon takes the place of the one in hand when that breaks.
float WorthOfParking(const Card& card) {
    if (card.GetDelayedAbility()) return 1.2F * ListedWorth(card);
    const Handle<Weapon>& held = OwnerOf(card).currentWeapon;
    const bool breaksSoon = held && held->GetCurrentDurability() == 1;
    return Is<Weapon>(&card) && breaksSoon ? ListedWorth(card) : 0;
}

}  // namespace

bool IsAttack(const Move& move) {
    return move.kind == Move::Kind::Aim && AsCharacterInPlay(move.card);
}

int Toughness(const Character& character) {
    const auto* hero = As<Hero>(&character);
    return character.GetCurrentLife() + (hero ? hero->GetCurrentArmor() : 0);
}

int DamageToHero(const Move& move) {
    if (!Is<Hero>(move.target) || !AreEnemies(*move.card, *move.target)) return 0;
    if (IsAttack(move)) return As<Character>(move.card)->GetCurrentAttack();
    const auto* damage = ResolvedBy<Damage>(*move.card);
    return damage ? damage->damageAmount : 0;
}

bool KillsOwnHero(const Move& move) {
    const Hero& hero = OwnerOf(*move.card).GetHero();
    if (!IsAttack(move)) return HarmToOwnHero(move) >= Toughness(hero);
    return move.card == &hero && CounterBlow(hero, *move.target) >= Toughness(hero);
}

float WorthOfPlay(const Move& move) {
    const Card& card = *move.card;
    if (move.kind == Move::Kind::Park) return WorthOfParking(card);
    const float worth = move.target ? WorthOfAiming(card, *move.target) : WorthOfCasting(card);
    return worth - LossBy(HarmToOwnHero(move), OwnerOf(card).GetHero());
}

float WorthOfAttack(const Move& move) {
    const Character& attacker = *As<Character>(move.card);
    const Character& defender = *move.target;
    // Fighting first is worth a little: the enemy would pick a better fight in its own turn.
    constexpr float kInitiative = 1.25F;
    return kInitiative * LossBy(attacker.GetCurrentAttack(), defender) -
           LossBy(CounterBlow(attacker, defender), attacker);
}

}  // namespace tarnwick
