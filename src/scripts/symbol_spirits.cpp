#include "scripts/symbol_spirits.h"

#include "scripts/creature_script.h"

namespace tarnwick {
namespace {

/// The base of the creatures that draw on your holy symbols.
class SymbolSpirit : public CreatureScript {
protected:
    void Describe(Fields& fields) override {
        CreatureScript::Describe(fields);
        fields.Required("holySymbolTemplate", holySymbolTemplate);
    }

    /// Those in your sigil row, oldest first.
    std::vector<Sigil*> HolySymbols() const {
        return InscribedCopies(OwnPlayer(), holySymbolTemplate);
    }

private:
    Sigil* holySymbolTemplate = nullptr;
};

/// At the end of your turn, each holy symbol gives your hero its remaining turns as armour.
class AlliedSpirit1 : public TurnEndCreatureScript<SymbolSpirit> {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        for (const Sigil* symbol : HolySymbols()) {
            GainArmor(std::max(0, symbol->GetTurnsRemaining()));
        }
    }
};

/// Draws if you have a holy symbol.
class MemorySpirit1 : public SymbolSpirit {
    void Describe(Fields& fields) override {
        SymbolSpirit::Describe(fields);
        fields("cardsToDraw", cardsToDraw, kAmountRange);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        if (!HolySymbols().empty()) DrawCardsFor(OwnPlayer(), cardsToDraw);
    }

    int cardsToDraw = 0;
};

/// Spends a holy symbol with enough turns left to play itself again. It pays its cost even with
/// mana that you do not have.
class ReincarnatedSpirit1 : public SymbolSpirit {
    void Describe(Fields& fields) override {
        SymbolSpirit::Describe(fields);
        fields("turnsThreshold", turnsThreshold);
    }

    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        Sigil* symbol = FirstWhere(HolySymbols(), [this](const Sigil* sigil) {
            return sigil->GetTurnsRemaining() >= turnsThreshold;
        });
        if (!symbol || !CanEnterPlay(ThisCard())) return;
        OwnPlayer().DiscardCard(*symbol);
        OwnPlayer().CastCard(ThisCard(), nullptr, /*pay=*/true);
    }

    int turnsThreshold = 3;
};

/// Gains the remaining turns of your oldest holy symbol as attack and life.
class SpiritGuardian1 : public SymbolSpirit {
    void AbilityFunction(const AbilityAffectedCardEvent&, Card&) override {
        const std::vector<Sigil*> symbols = HolySymbols();
        const int turns = symbols.empty() ? 0 : symbols.front()->GetTurnsRemaining();
        StrengthenByHealing(&ThisCreature(), turns, turns, ThisCard());
    }
};

}  // namespace

void AddSymbolSpiritClasses(RuleClasses& classes) {
    AddCreatureScript<AlliedSpirit1>(classes, "AlliedSpirit1").FiredBy(TriggerType::TurnEndedEvent);
    AddCreatureScript<MemorySpirit1>(classes, "MemorySpirit1");
    AddCreatureScript<ReincarnatedSpirit1>(classes, "ReincarnatedSpirit1");
    AddCreatureScript<SpiritGuardian1>(classes, "SpiritGuardian1");
}

}  // namespace tarnwick
