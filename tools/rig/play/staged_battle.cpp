/*
 * Builds a battle definition from card identifiers, starts it through the game's own menus, and
 * then helps a caller to play it by pointer. The constructor only starts the battle, so
 * WaitForTurn comes before the first move. PointOn and OnScreen then turn cards and world points
 * into places for the pointer.
 */
#include "rig/play/staged_battle.h"

#include "engine/battle/battle_definition.h"
#include "engine/battle/player.h"
#include "presentation/battle/visual_card_system.h"

namespace tarnwick {
namespace {

constexpr float kLongestWait = 120;
/// Long enough for the prompt of a new turn to go.
constexpr float kSettlingSeconds = 2.1F;

// Throws when the catalog has no card of type T by that identifier, so a misspelt card or one of
// the wrong kind stops the staging at once.
template <class T>
T* CardNamed(Driver& driver, const std::string& id) {
    if (T* card = driver.Service<Catalog>().Find<T>(id)) return card;
    throw std::invalid_argument("There is no fitting card \"" + id + "\" to stage");
}

std::vector<Card*> CardsNamed(Driver& driver, const std::vector<std::string>& ids) {
    std::vector<Card*> cards;
    for (const std::string& id : ids) cards.push_back(CardNamed<Card>(driver, id));
    return cards;
}

PreconDeck* DeckOf(Driver& driver, const StagedSide& side) {
    auto& deck = driver.GetScene().Create<PreconDeck>();
    deck.hero = CardNamed<Hero>(driver, side.hero);
    deck.startingCards = CardsNamed(driver, side.deck);
    return &deck;
}

}  // namespace

StagedBattle::StagedBattle(Driver& driver, const StagedSide& playerSide,
                           const StagedSide& enemySide, int mana, int board)
    : gc(Required(CentralControl::Of(driver.GetScene()).gc)),
      view(gc.CS()),
      player(gc.GetPlayer1()),
      enemy(gc.GetPlayer2()),
      _driver(driver) {
    auto& battle = driver.GetScene().Create<BattleDefinition>();
    battle.deck1 = DeckOf(driver, playerSide);
    battle.deck2 = DeckOf(driver, enemySide);
    battle.cardsInPlay1 = CardsNamed(driver, playerSide.board);
    battle.cardsInPlay2 = CardsNamed(driver, enemySide.board);
    battle.skillsInPlay1 = CardsNamed(driver, playerSide.skills);
    battle.skillsInPlay2 = CardsNamed(driver, enemySide.skills);
    battle.sigilsInPlay1 = CardsNamed(driver, playerSide.sigils);
    battle.sigilsInPlay2 = CardsNamed(driver, enemySide.sigils);
    // Without shuffling, the cards keep the order in which the side lists them.
    battle.shuffleDecks = false;
    // A battle staged with 5 mana is set to start on round 4.
    battle.roundToStartOn = mana - 1;
    battle.boardInt = board;
    gc.Menus().StartCardGame(battle);
}

void StagedBattle::WaitForTurn() const {
    // All three must hold together: it can be the player's turn while triggers are still waiting
    // to resolve.
    const auto isReady = [this] {
        return gc.AcceptsMoves() && player.isCurrentPlayer() && !gc.TriggersOnStack();
    };
    if (!_driver.WaitUntil(isReady, kLongestWait)) {
        throw std::runtime_error("The player's turn did not come");
    }
    _driver.Wait(kSettlingSeconds);
}

Vec2 StagedBattle::PointOn(const Card& card) const {
    // A card may be in the battle without a view, and then there is nothing to point at.
    const GameObject* object = view.FindViewOf(card);
    if (!object) throw std::runtime_error("The card \"" + card.uniqueID + "\" has no view");
    return _driver.Reach(*object);
}

Vec2 StagedBattle::OnScreen(Vec2 worldPoint) const {
    return view.gameWorld->ScreenPlacement().matrix.Point(worldPoint);
}

}  // namespace tarnwick
