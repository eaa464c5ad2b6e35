#pragma once

#include <vector>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/number_ranges.h"
#include "engine/content/card_fields.h"
#include "engine/content/rule_classes.h"
#include "engine/core/screen_services.h"

// What the families of abilities and scripts have in common, beyond the words of `Ability` itself.
// A family needs no other include.

namespace tarnwick {

template <class T>
Targets AsTargets(const std::vector<T*>& cards) {
    return {cards.begin(), cards.end()};
}

/// A side's creatures in board order, and then its hero.
Targets BoardAndHero(const Player& side);
Targets HeroAndBoard(const Player& side);
/// The creatures of `first`, and then those of its opponent.
std::vector<Creature*> BothBoards(const Player& first);
/// Null when the board has no such place.
Creature* CreatureAt(const Player& side, int place);
bool IsOnBoard(const Card& card, const Player& side);
/// The creatures to the left and to the right of a card; none unless it is on a board.
std::vector<Creature*> NeighboursOf(const Card& card);
/// The card, and then its neighbours. Empty for null.
Targets WithNeighbours(Card* card);

bool IsHurt(const Character* character);
/// Whether the character has at least that fraction of its maximum life.
bool HasLifeFraction(const Character& character, float fraction);
/// Whether the card is a creature, or a hero with a melee weapon.
bool FightsInMelee(const Card* card);

/// The card as a creature, if it is one and is on a board; else null.
Creature* AsCreatureInPlay(Card* card);

/// Whether the card was made from that template or from an upgrade of it; false for null.
bool IsCopyOf(const Card* card, const Card* cardTemplate);
/// A side's inscribed sigils that were made from one template, oldest first.
std::vector<Sigil*> InscribedCopies(const Player& side, const Card* sigilTemplate);

/// Gives a character in play more attacks this turn.
void GrantAttacks(Card* card, int attacks);
// These two do nothing without a weapon.
void AddWeaponAttack(Weapon* weapon, int amount);
void AddDurability(Weapon* weapon, int amount);
void AddTurns(Sigil& sigil, int turns);
/// Null unless the side's weapon is a shield.
Weapon* ShieldOf(const Player& side);

// Orders of candidates. Equal creatures keep their board order.
std::vector<Creature*> ByLifeDescending(std::vector<Creature*> creatures);
std::vector<Creature*> ByAttackDescending(std::vector<Creature*> creatures);

/// How many more creatures fit on a board, for the abilities that respect its limit of seven.
int BoardRoom(const Player& side);

/// A new copy of a template that goes nowhere when it leaves play.
template <class T>
T& CreateToken(Player& side, T& cardTemplate) {
    T& token = side.CreateCardFromTemplate(cardTemplate);
    token.collectible = false;
    return token;
}

/// The Gauntlet's templates of one level that are a `T`, in pool order.
template <class T = Card>
std::vector<T*> GauntletCards(const MenuServices& menus, int level) {
    return Filtered(AllOf<T>(menus.GetGauntletCardPool()),
                    [level](const Card* card) { return card->rogueLikeCardLevel == level; });
}

/// Summons tokens, as many of `wanted` as the board has room for.
void SummonTokens(Player& side, Creature& creatureTemplate, int wanted);
/// Summons copies that are as collectible as their template, even onto a full board.
void SummonCopies(Player& side, Creature& creatureTemplate, int count);

/// Puts a new copy of a collectible template into a hand.
Card& CreateInHand(Player& side, Card& cardTemplate);

void DrawCardsFor(Player& side, int count);
/// Discards the cards that a side has held longest.
void DiscardOldest(Player& side, int count);
/// Takes the topmost weapon of a deck into the hand. That does not count as a draw.
void FetchWeapon(Player& side);

/// Null when the deck is empty.
Card* TopOfDeck(const Player& side);

/// Puts a card that is not in the hand into a deck at random, but never below the last card.
void ShuffleIntoDeck(Player& side, Card& card, Random& chance);

/// Whether a card may play itself: it has not left the game, and is not in play unless parked.
bool CanEnterPlay(const Card& card);

/// Changes a card's stored cost by `change`, but not to below 0.
void ChangeStoredCost(Card& card, int change);

/// Lowers the life of a character in play, with no event that abilities could answer.
void LowerLife(Card* card, int amount);
/// Raises the maximum life and the life of a character in play, which does not count as healing.
void RaiseLife(Card* card, int amount);
/// Raises the maximum life of a character in play, and has `healer` heal it by as much.
void RaiseLifeByHealing(Card* card, int amount, Card& healer);

/// Spends one use of a side's weapon, if it has one.
void WearWeapon(const Player& side);
/// Destroys a side's weapon, if it has one.
void DestroyWeaponOf(Player& side);
/// Whether a side has a weapon that use will wear out.
bool HasBreakableWeapon(const Player& side);

/// Changes the resources that a side has left this turn. They may pass the turn's maximum.
void GainResources(Player& side, int amount);

}  // namespace tarnwick
