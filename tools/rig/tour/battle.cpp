/*
 * Photographs two staged battles at chosen moments. Each stop describes both sides as a
 * StagedSide, hands them to a StagedBattle and then changes the position directly through the
 * Player and Card objects, before it makes its moves with the pointer. A drag is split in two, so
 * that a picture can be taken while the pointer is still down. WaitForTurn comes after each
 * completed drag, before the battle is touched again. Both stops close by calling EndGame
 * themselves, one with a victory and one with a defeat.
 */
#include "engine/battle/player.h"
#include "engine/cards/card_effect.h"
#include "presentation/battle/visual_card_system.h"
#include "rig/play/staged_battle.h"
#include "rig/tour/tour.h"

namespace tarnwick {
namespace {

StagedSide PlayerSide() {
    return {.hero = "Wren of Tarnwick",
            .deck = {"Ember Lance", "Gloaming Stag", "Warden's Plate", "Minor Healing Potion",
                     "Falling Star", "Quarter staff", "Cairn Giant", "Dusk Owl", "Evensong"},
            .board = {"Gloaming Stag", "Candle Squire", "Hedgerow Fox", "Dusk Owl", "Cairn Giant"},
            .skills = {"Skill Candle Snap", "Skill Recuperate"},
            .sigils = {"Sigil of Patience", "Holy Symbol"}};
}

StagedSide EnemySide() {
    return {
        .hero = "Red Harrow",
        .deck = {"Bandit Cutpurse", "Ember Lance", "Bandit Guard", "Yew Bow", "Moor Wolves"},
        .board = {"Bristleback Boar", "Moor Wolves", "Dusk Owl", "Bandit Guard", "Mossback Troll"},
        .skills = {"Skill Troll Blood", "Skill Lash of Flame"},
        .sigils = {"Sigil of Noon"}};
}

// The main ability of the first skill on the card's own side goes along with the effect, so that
// side must have at least one skill.
void Give(Tour& tour, Card& card, std::string_view effect) {
    card.ApplyCardEffect(Required(tour.Service<Catalog>().Find<CardEffect>(effect)),
                         &card.controllingPlayer->skills.front()->MainAbility());
}

void Arm(Tour& tour, Player& player, std::string_view weapon) {
    // The catalogue entry is only the template: the player equips a card created from it.
    player.EquipWeapon(
        player.CreateCardFromTemplate(Required(tour.Service<Catalog>().Find<Weapon>(weapon))));
}

/// Out of turn, so without the payment and the next move that the rules would add.
void Park(Card& card) {
    // The card leaves the hand before it fills the delay zone, and the event goes out last, so
    // that listeners find both changes made.
    card.controllingPlayer->RemoveHandCard(card);
    card.controllingPlayer->delayedCard = &card;
    card.GC().Bus.Publish(CardPutIntoDelayZoneEvent{.card = &card});
}

/// Makes the battle look as if it had been going on for a while.
void Weather(Tour& tour, const StagedBattle& battle) {
    Arm(tour, battle.player, "Parrying Sword");
    Arm(tour, battle.enemy, "Yew Bow");
    battle.player.DrawACard();
    battle.player.GetHero().AddArmor(nullptr, 5);
    // The indices here reach the third piece of the player and the fifth of the enemy, so shorter
    // boards in PlayerSide or EnemySide would break them.
    battle.player.cardsInPlay[2]->AddAttack(2);
    battle.enemy.GetHero().TakeDamageFrom(nullptr, 4, DamageType::Fire);
    battle.enemy.cardsInPlay[4]->TakeDamageFrom(nullptr, 1, DamageType::Fire);
    Give(tour, *battle.player.cardsInPlay[1], "Shield");
    Give(tour, *battle.enemy.cardsInPlay[4], "Shield");
    Give(tour, *battle.enemy.cardsInPlay[4], "Stunned");
    Give(tour, *battle.enemy.cardsInPlay[1], "Hidden");
    // Each side discards the very card it has just drawn, so its hand stays as it was while the
    // discard pile grows. The result of the draw is dereferenced, so the decks must still hold two
    // cards for the enemy and one for the player.
    for (Player* side : {&battle.enemy, &battle.player, &battle.enemy}) {
        side->DiscardCard(*side->DrawACard());
    }
    battle.view.HighlightCards();
    tour.Wait(3);
}

void TakePictureAfter(Tour& tour, float seconds, const std::string& name) {
    tour.Wait(seconds);
    tour.TakePicture(name);
}

// Leaves the pointer pressed, so the caller has to call Release to finish the move.
void Pull(Tour& tour, Vec2 from, Vec2 to) {
    tour.Press(from);
    tour.MoveTo(to);
}

}  // namespace

void VisitBattle(Tour& tour) {
    tour.StartUp();
    StagedSide enemySide = EnemySide();
    // The enemy draws twice in Weather, and its deck grows here from five cards to seven.
    enemySide.deck.insert(enemySide.deck.end(), {"Rime Fetters", "Smoke Pellet"});
    const StagedBattle battle(tour, PlayerSide(), enemySide, 5);
    TakePictureAfter(tour, 1.85F, "versus");
    tour.WaitUntil([&] { return battle.gc.AcceptsMoves(); }, 20);
    TakePictureAfter(tour, 0.8F, "battle-your-turn");
    Weather(tour, battle);
    // Needs no wait of its own, since Weather ends with one.
    tour.TakePicture("battle");

    Pull(tour, battle.PointOn(*battle.player.cardsInPlay[3]),
         battle.PointOn(*battle.enemy.cardsInPlay[3]));
    TakePictureAfter(tour, 0.5F, "battle-aiming");
    tour.Release();
    TakePictureAfter(tour, 0.9F, "battle-fight");
    battle.WaitForTurn();

    tour.Tap(battle.PointOn(*battle.enemy.cardsInPlay.back()));
    TakePictureAfter(tour, 1, "battle-zoom");
    tour.Tap("ExpandedCard");
    tour.Tap(battle.PointOn(*battle.player.cardsInHand[1]));
    TakePictureAfter(tour, 1, "battle-hand");
    Pull(tour, battle.PointOn(*battle.player.cardsInHand[1]), battle.OnScreen({-60, 0}));
    TakePictureAfter(tour, 0.6F, "battle-dragging");
    tour.Release();
    TakePictureAfter(tour, 0.7F, "battle-casting");
    battle.WaitForTurn();

    // Ends the battle outright, so the victory picture does not depend on how the fight went.
    battle.gc.EndGame(/*p1win=*/true, /*surrendered=*/false);
    TakePictureAfter(tour, 2.5F, "battle-victory");
}

void VisitOverfullBattle(Tour& tour) {
    tour.StartUp();
    StagedSide playerSide = PlayerSide();
    StagedSide enemySide = EnemySide();
    // Both boards grow from five names to seven and both skill lists from two to four. The sigils
    // become three for the player and two for the enemy.
    for (StagedSide* side : {&playerSide, &enemySide}) {
        side->board.insert(side->board.end(), {"Caleb", "Bandit Cutpurse"});
        side->skills.insert(side->skills.end(), {"Skill Buckle Down", "Skill Well Read"});
        side->sigils.emplace_back("Sigil of Deep Roots");
    }
    // Five more copies bring the enemy's board list to twelve.
    enemySide.board.insert(enemySide.board.end(), 5, "Hedgerow Fox");
    // Set before the battle is staged, so that the mode already holds while the battle is being
    // set up.
    Required(CentralControl::Of(tour.GetScene()).gc).gameMode = GameMode::Roguelike;
    const StagedBattle battle(tour, playerSide, enemySide, 4, /*board=*/4);
    battle.WaitForTurn();
    Arm(tour, battle.player, "Quarter staff");
    Arm(tour, battle.enemy, "Yew Bow");
    for (int i = 0; i < 5; ++i) battle.player.DrawACard();
    // The enemy's card is parked directly, whereas the player's card below goes to its zone by a
    // real drag.
    Park(*battle.enemy.cardsInHand[0]);
    tour.Wait(2);

    Pull(tour, battle.PointOn(*battle.player.cardsInHand[0]),
         tour.At("Player1DelayZone").ScreenPosition());
    TakePictureAfter(tour, 0.5F, "battle-overfull");
    tour.Release();
    battle.WaitForTurn();
    battle.view.ShrinkHand();
    battle.gc.Bus.Publish(CharacterSpeaksEvent{.character = &battle.enemy.GetHero(),
                                               .speachText = "Nobody leaves my road unpaid!"});
    TakePictureAfter(tour, 1, "battle-delay-zone");

    battle.gc.EndGame(/*p1win=*/false, /*surrendered=*/true);
    TakePictureAfter(tour, 2.5F, "battle-defeat");
}

}  // namespace tarnwick
