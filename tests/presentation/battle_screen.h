/*
 * Provides the fixture on which the presentation tests stand: it starts the game, adds a small set
 * of cards and offers shorthand for staging a battle and gesturing at its cards. The constructor
 * readies the driver and the catalog, Begin stages the battle, and the other helpers turn cards or
 * world points into screen points for the driver. Except for TextAt and Zoomed, the helpers work
 * on that battle, so Begin has to come first.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/battle/player.h"
#include "engine/content/rules_loader.h"
#include "platform/text/label.h"
#include "presentation/battle/visual_card_system.h"
#include "presentation/cards/expanded_card_canvas.h"
#include "rig/play/staged_battle.h"
#include "scripts/scripts.h"
#include "support/recording_log.h"

namespace tarnwick {

/// The real game with a few cards of the tests' own, so that balancing cannot break them.
class BattleScreen : public testing::Test {
protected:
    static constexpr const char* kCards = R"(
- {uniqueID: hero, kind: Hero, name: Hero, life: 30, race: [Elf]}
- {uniqueID: wolf, kind: Creature, name: Wolf, manaCost: 2, attack: 2, life: 5, race: [Animal]}
- {uniqueID: giant, kind: Creature, name: Giant, manaCost: 9, attack: 9, life: 9, race: [Ogre]}
- {uniqueID: axe, kind: Weapon, name: Axe, manaCost: 1, attack: 3, durability: 2}
- {uniqueID: stars, kind: Weapon, name: Stars, attack: 1, durability: 2, isRanged: true,
   weaponType: ThrowingKnives, tags: [Ninja]}
- uniqueID: ward
  kind: Sigil
  name: Ward
  manaCost: 1
  duration: 3
  abilities: [SigilDamageHeroOnSpellCast: {damageAmount: 1}]
- uniqueID: dart
  kind: Spell
  name: Dart
  manaCost: 1
  abilities: [Damage: {damageAmount: 1, requiresTarget: true, aiHintOffensive: true}]
- uniqueID: jab
  kind: Skill
  name: Jab
  activeAbility: true
  uses: 2
  abilities: [Damage: {damageAmount: 1, requiresTarget: true, aiHintOffensive: true}]
)";

    BattleScreen() {
        // Has to come first, since the loader below takes the scene and the catalog from the
        // started driver.
        driver.StartUp();
        RulesLoader loader(driver.GetScene(), driver.Service<Catalog>(), classes);
        for (const Node& card : cards.Items()) loader.AddCard(card);
        driver.Service<Catalog>().FinishLoading();
    }

    // Makes any test fail whose game logged an error, even if its own expectations held.
    void TearDown() override { EXPECT_EQ(log.ErrorCount(), 0); }

    /// Plays up to the player's first turn, in which there is 3 mana to spend.
    void Begin(StagedSide player, StagedSide enemy = {}, GameMode mode = GameMode::Puzzle) {
        // Replaces any hero the caller chose, so both sides have 30 life.
        player.hero = enemy.hero = "hero";
        // Set before the battle is staged, so that it starts in this mode.
        CentralControl::Of(driver.GetScene()).gc->gameMode = mode;
        battle.emplace(driver, player, enemy, 3);
        battle->WaitForTurn();
    }

    Player& Me() const { return battle->player; }
    Player& Enemy() const { return battle->enemy; }
    // The view is looked up afresh at each call, as a card's view may change with its zone.
    GameObject& ViewOf(const Card& card) const { return Required(battle->view.FindViewOf(card)); }
    CardView& CardViewOf(const Card& card) const { return ViewOf(card).Get<CardView>(); }

    void DragTo(const Card& card, Vec2 worldPoint) {
        driver.Drag(battle->PointOn(card), battle->OnScreen(worldPoint));
    }

    void Aim(const Card& source, const Card& target) {
        driver.Drag(battle->PointOn(source), battle->PointOn(target));
    }

    void Tap(const Card& card) {
        driver.Tap(battle->PointOn(card));
        // Gives the hand or the zoom time to open before the caller looks.
        driver.Wait(1);
    }

    /// The card in the zoomed view, or null while that is closed.
    Card* Zoomed() {
        const GameObject* zoom = driver.Find("Zoom/ExpandedCard");
        return zoom ? zoom->Get<ExpandedCardCanvas>().cardRepresented.Get() : nullptr;
    }

    std::string TextAt(std::string_view path) { return driver.At(path).Get<Label>().Text(); }

    // The order of these members matters: the driver is built with the log, and the battle,
    // declared last, is destroyed while the driver still exists.
    RecordingLog log;
    const RuleClasses classes = AllRuleClasses();
    const Node cards = Node::Parse(kCards, "cards.yaml");
    Driver driver{log};
    std::optional<StagedBattle> battle;
};

}  // namespace tarnwick
