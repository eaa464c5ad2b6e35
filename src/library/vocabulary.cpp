/*
 * Shared helpers from which the ability classes are built: they gather targets, ask questions
 * about cards, and change cards or players. The gathering functions return lists of their own, so
 * callers can act on the result while the boards change. Many of the changing functions accept
 * null, or a card that has left play, and then do nothing, which lets callers pass on a lookup
 * without testing it. Order carries meaning throughout: places on the board decide who is a
 * neighbour, and the front of the deck is its top.
 */
#include "library/vocabulary.h"

namespace tarnwick {
namespace {
// Bounds tokens by way of BoardRoom. SummonCopies does not consult it.
constexpr int kBoardLimit = 7;
}

Targets BoardAndHero(const Player& side) {
    Targets targets = AsTargets(side.cardsInPlay);
    // The hero goes last, so effects that follow the list reach the creatures first. HeroAndBoard
    // is the reverse.
    targets.push_back(&side.GetHero());
    return targets;
}

Targets HeroAndBoard(const Player& side) {
    Targets targets = AsTargets(side.cardsInPlay);
    targets.insert(targets.begin(), &side.GetHero());
    return targets;
}

std::vector<Creature*> BothBoards(const Player& first) {
    std::vector<Creature*> creatures = first.cardsInPlay;
    const std::vector<Creature*>& others = first.GetOpponent().cardsInPlay;
    creatures.insert(creatures.end(), others.begin(), others.end());
    return creatures;
}

Creature* CreatureAt(const Player& side, int place) {
    // Any place off the board gives null, which lets NeighboursOf look past both ends.
    return place >= 0 && place < Count(side.cardsInPlay) ? side.cardsInPlay[place] : nullptr;
}

bool IsOnBoard(const Card& card, const Player& side) {
    return Contains(side.cardsInPlay, &card);
}

std::vector<Creature*> NeighboursOf(const Card& card) {
    const Player& side = *card.controllingPlayer;
    const int place = IndexOf(side.cardsInPlay, &card);
    // Without this, a card that is not on the board would have place -1, and -1 + 1 would make the
    // first creature its neighbour.
    if (place < 0) return {};
    std::vector<Creature*> neighbours{CreatureAt(side, place - 1), CreatureAt(side, place + 1)};
    // An end of the row has one side empty: at place 0 the left lookup is null and only place 1
    // remains.
    std::erase(neighbours, nullptr);
    return neighbours;
}

// The card itself comes first. One that is not on its controller's board, such as a hero, is
// returned alone.
Targets WithNeighbours(Card* card) {
    if (!card) return {};
    Targets targets = AsTargets(NeighboursOf(*card));
    targets.insert(targets.begin(), card);
    return targets;
}

bool IsHurt(const Character* character) {
    return character->GetCurrentLife() < character->GetMaxLife();
}

bool HasLifeFraction(const Character& character, float fraction) {
    return static_cast<float>(character.GetCurrentLife()) >=
           fraction * static_cast<float>(character.GetMaxLife());
}

bool FightsInMelee(const Card* card) {
    // A creature always counts. A hero counts only with a weapon that is not ranged, so an unarmed
    // hero does not.
    if (!Is<Hero>(card)) return Is<Creature>(card);
    const Weapon* weapon = card->controllingPlayer->currentWeapon.Get();
    return weapon && !weapon->isRanged;
}

Creature* AsCreatureInPlay(Card* card) {
    return As<Creature>(AsCharacterInPlay(card));
}

bool IsCopyOf(const Card* card, const Card* cardTemplate) {
    const Card* original = card ? card->originalTemplate.Get() : nullptr;
    if (!original || !cardTemplate) return false;
    // An improved card also counts as a copy of the card it improves. Only one step is followed,
    // so an improvement of an improvement does not match the first card.
    return original == cardTemplate || original->improves == cardTemplate;
}

std::vector<Sigil*> InscribedCopies(const Player& side, const Card* sigilTemplate) {
    return Filtered(side.sigilsInPlay,
                    [=](const Sigil* sigil) { return IsCopyOf(sigil, sigilTemplate); });
}

void GrantAttacks(Card* card, int attacks) {
    Character* character = AsCharacterInPlay(card);
    if (!character) return;
    character->SetAttacksRemainingThisTurn(character->GetAttacksRemainingThisTurn() + attacks);
}

void AddWeaponAttack(Weapon* weapon, int amount) {
    if (weapon) weapon->SetCurrentAttack(weapon->GetCurrentAttack() + amount);
}

void AddDurability(Weapon* weapon, int amount) {
    if (weapon) weapon->SetCurrentDurability(weapon->GetCurrentDurability() + amount);
}

void AddTurns(Sigil& sigil, int turns) {
    sigil.SetTurnsRemamining(sigil.GetTurnsRemaining() + turns);
}

Weapon* ShieldOf(const Player& side) {
    Weapon* weapon = side.currentWeapon.Get();
    return weapon && weapon->weaponType == WeaponType::Shield ? weapon : nullptr;
}

std::vector<Creature*> ByLifeDescending(std::vector<Creature*> creatures) {
    // The negated key reverses the order: lives 2 and 5 become -2 and -5, so 5 comes first.
    return SortedBy(std::move(creatures), [](Creature* card) { return -card->GetCurrentLife(); });
}

std::vector<Creature*> ByAttackDescending(std::vector<Creature*> creatures) {
    return SortedBy(std::move(creatures), [](Creature* card) { return -card->GetCurrentAttack(); });
}

int BoardRoom(const Player& side) {
    // With 5 creatures there is room for 2. The floor matters because SummonCopies can fill a
    // board past the limit, and 8 creatures must give 0, not -1.
    return std::max(0, kBoardLimit - Count(side.cardsInPlay));
}

void SummonTokens(Player& side, Creature& creatureTemplate, int wanted) {
    // Room is measured once, before the first token arrives: 3 wanted with 5 in play summons 2.
    const int count = std::min(wanted, BoardRoom(side));
    for (int i = 0; i < count; ++i) side.SummonCreature(CreateToken(side, creatureTemplate));
}

void SummonCopies(Player& side, Creature& creatureTemplate, int count) {
    for (int i = 0; i < count; ++i)
        side.SummonCreature(side.CreateCardFromTemplate(creatureTemplate));
}

Card& CreateInHand(Player& side, Card& cardTemplate) {
    Card& card = side.CreateCardFromTemplate(cardTemplate);
    side.ReturnCardToHand(card);
    // Returned so that the caller can go on to alter the new card.
    return card;
}

void DrawCardsFor(Player& side, int count) {
    for (int i = 0; i < count; ++i) side.DrawACard();
}

void DiscardOldest(Player& side, int count) {
    // Takes the front card afresh on each pass and stops early if the hand runs out.
    for (int i = 0; i < count && !side.cardsInHand.empty(); ++i) {
        side.DiscardCard(*side.cardsInHand.front());
    }
}

void FetchWeapon(Player& side) {
    // Takes the first weapon in deck order, so the search is not random.
    Card* weapon = FirstWhere(side.cardsInDeck, Is<Weapon, Card>);
    if (!weapon) return;
    // Out of the deck first, or it would be announced as drawn.
    Remove(side.cardsInDeck, weapon);
    side.ReturnCardToHand(*weapon);
}

Card* TopOfDeck(const Player& side) {
    return side.cardsInDeck.empty() ? nullptr : side.cardsInDeck.front();
}

void ShuffleIntoDeck(Player& side, Card& card, Random& chance) {
    // The bound is the deck's size before the card goes in, so an empty deck leaves only place 0.
    side.PutCardIntoDeck(card, chance.Range(0, Count(side.cardsInDeck)));
}

bool CanEnterPlay(const Card& card) {
    const Player& side = *card.controllingPlayer;
    // Removal from the game overrules everything, even being the delayed card. Otherwise the
    // delayed card may enter although it already counts as in play.
    if (Contains(side.cardsRemovedFromGame, &card)) return false;
    return side.delayedCard == &card || !side.HasInPlay(card);
}

void ChangeStoredCost(Card& card, int change) {
    // Starts from the unmodified cost, so a second call replaces the first change and does not add
    // to it. The cost stops at 0: 2 with a change of -3 gives 0.
    card.SetModifiedManaCost(std::max(0, card.GetUnmodifiedManaCost() + change));
}

void LowerLife(Card* card, int amount) {
    if (Character* character = AsCharacterInPlay(card)) {
        // The maximum stays as it is, so the character counts as hurt afterwards. No floor is
        // applied here.
        character->SetCurrentLife(character->GetCurrentLife() - amount);
    }
}

void RaiseLife(Card* card, int amount) {
    Character* character = AsCharacterInPlay(card);
    if (!character) return;
    // The maximum rises first, so that current life has room to follow: 10 of 10 raised by 2
    // becomes 12 of 12, and 4 of 10 becomes 6 of 12.
    character->SetMaxLife(character->GetMaxLife() + amount);
    character->SetCurrentLife(character->GetCurrentLife() + amount);
}

void RaiseLifeByHealing(Card* card, int amount, Card& healer) {
    Character* character = AsCharacterInPlay(card);
    if (!character) return;
    // Raised before the healing, or a character at full life would have no room to be healed.
    // Unlike RaiseLife, the gain counts as healing from `healer`.
    character->SetMaxLife(character->GetMaxLife() + amount);
    character->RestoreLifeFrom(&healer, amount);
}

void WearWeapon(const Player& side) {
    if (side.currentWeapon) side.currentWeapon->ReduceDuration(/*isCountering=*/false);
}

void DestroyWeaponOf(Player& side) {
    if (Weapon* weapon = side.currentWeapon.Get()) side.DestroyCard(*weapon);
}

// A weapon at 0 durability is treated like no weapon.
bool HasBreakableWeapon(const Player& side) {
    return side.currentWeapon && side.currentWeapon->GetCurrentDurability() > 0;
}

void GainResources(Player& side, int amount) {
    side.SetResourcesThisTurn(side.GetResourcesThisTurn() + amount);
}

}  // namespace tarnwick
