/*
 * Builds a scene with the rules, wires itself in as both battle view and menus, and drives battles
 * without screens. StartCardGame publishes the set-up, Settle runs the waiting calls, and
 * LeaveBattle ends and clears the battle.
 */
#include "rules_rig/rules_table.h"

#include "platform/scene/game_object.h"
#include "scripts/scripts.h"

namespace tarnwick {

RulesTable::RulesTable(Log& log, std::uint64_t seed)
    : scene(log, seed),
      classes(AllRuleClasses()),
      loader(scene, catalog, classes),
      gc(scene.Root().AddComponent<GameControl>()) {
    auto& central = scene.Root().AddComponent<CentralControl>();
    central.gc = &gc;
    central.view = this;
    central.menus = this;
    scene.Root().SetActive(false);
    scene.StartPending();
}

void RulesTable::Settle() {
    while (scene.RunToNextCall()) continue;
}

void RulesTable::LeaveBattle() {
    gc.EndGame(/*p1win=*/false, /*surrendered=*/true);
    gc.Bus.Publish(GameExitedEvent{});
    Settle();
}

void RulesTable::StartCardGame(BattleDefinition& battle) {
    gc.Bus.Publish(battle.MakeSetupEvent(balancingPercentage));
    // The set-up may leave the game in another state, and then the start is not announced.
    if (gc.GetGameState() == GameState::Setup) gc.Bus.Publish(GameStartedEvent{});
}

// A translation wins over the default text, and the key itself is the last resort.
std::string RulesTable::GetLocalizedString(const std::string& key,
                                           const std::optional<std::string>& defaultText) const {
    const auto found = translations.find(key);
    return found != translations.end() ? found->second : defaultText.value_or(key);
}

}  // namespace tarnwick
