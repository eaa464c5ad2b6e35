/*
 * Carries out the options of the Gauntlet's events and builds their steps from authored data.
 * ReadValue reads a step's kind, makes the matching class and lets it read its own fields. Later,
 * ExecuteOptionCode changes the run through the references in EventStakes and reports in an
 * EventOutcome what to show. An option for which a step has no rule yields an empty outcome and
 * leaves deck, gold and life alone.
 */
#include "gauntlet/events/event_steps.h"

#include <fmt/core.h>

#include <array>

#include "engine/cards/hero.h"
#include "engine/cards/sigil.h"
#include "engine/cards/skill.h"
#include "engine/core/screen_services.h"
#include "platform/base/random.h"
#include "platform/base/rounding.h"
#include "platform/content/fields.h"

namespace tarnwick {
namespace {

constexpr int kMostOptions = 4;
constexpr auto kOneAdded = "Added to your Deck";
constexpr auto kSeveralAdded = "Cards added to your Deck";

// Null if the first tier holds no sigil. Give checks for that, and any other user has to do so
// before charging a price.
Card* DrawSigil(const EventStakes& run) {
    return run.chance.Pick(AllOf<Sigil>(run.tiers.level1));
}

/// Adds the cards to the deck, or none of them if one could not be drawn.
EventOutcome Give(const std::vector<Card*>& cards, const std::string& title, EventStakes& run) {
    // Checked before the first card is added, so a sigil never arrives without its curse, nor a
    // curse without its sigil.
    if (Contains(cards, nullptr)) return {};
    for (Card* card : cards) run.cardsInDeck.push_back(card);
    return {.cardsToShow = cards, .titlePrompt = title};
}

float LifeOf(const Hero& hero) {
    return static_cast<float>(hero.GetCurrentLife());
}

/// Sets the hero's life, and returns the notice of it. No event kills.
std::string ChangeLife(float life, const std::string& wording, EventStakes& run) {
    // Rounds down first and then keeps the life between 1 and the maximum: with a maximum of 50, a
    // life of -4.5 becomes 1 and one of 62.5 becomes 50.
    run.hero.SetCurrentLife(std::max(1, std::min(FloorToInt(life), run.hero.GetMaxLife())));
    // Reads the life back from the hero, so the notice names the value after rounding and limits.
    return fmt::format("{} {} {}", run.texts.GetLocalizedString(wording), run.hero.GetCurrentLife(),
                       run.texts.GetLocalizedString("life!"));
}

/// Upgrades a random card of the deck, for a part of the hero's life.
class RogueLikeEventStepDevilDeal : public RogueLikeEventStep {
    static constexpr float kLifeChange = -0.15F;

    EventOutcome ExecuteOptionCode(int optionInt, EventStakes& run) const override {
        if (optionInt != 0) return {};
        const Card* card = run.chance.Pick(
            Filtered(run.cardsInDeck, [](const Card* one) { return !one->upgradeCards.empty(); }));
        // Without a card to upgrade the option ends here, before any life is paid.
        if (!card) return {};
        EventOutcome outcome =
            Give({run.chance.Pick(card->upgradeCards)}, "Upgraded Card in your Deck", run);
        Remove(run.cardsInDeck, card);
        // The price is a share of the maximum life, not of what is left: a hero with 30 of 50 life
        // loses 7.5, and 22.5 is rounded down to 22.
        const float change = static_cast<float>(run.hero.GetMaxLife()) * kLifeChange;
        outcome.notice = ChangeLife(LifeOf(run.hero) + change, "You were reduced to", run);
        return outcome;
    }
};

/// Gives a sigil of the first tier or a card of the second.
class RogueLikeEventStepLootTreasure : public RogueLikeEventStep {
    EventOutcome ExecuteOptionCode(int optionInt, EventStakes& run) const override {
        if (optionInt != 0) return {};
        // Both sorts of treasure go into one list for a single draw, instead of a sort being
        // chosen first. Skills and sigils of the second tier are left out.
        std::vector<Card*> treasures = Filtered(run.tiers.level1, Is<Sigil, Card>);
        for (Card* card : run.tiers.level2) {
            if (!Is<Skill>(card) && !Is<Sigil>(card)) treasures.push_back(card);
        }
        return Give({run.chance.Pick(treasures)}, kOneAdded, run);
    }
};

/// A step that can put a curse into the deck.
class CursingStep : public RogueLikeEventStep {
protected:
    Card* DrawCurse(const EventStakes& run) const { return run.chance.Pick(_curseCards); }
    EventOutcome GiveSigilAndCurse(EventStakes& run) const {
        return Give({DrawSigil(run), DrawCurse(run)}, kSeveralAdded, run);
    }

private:
    void Describe(Fields& fields) override {
        // The base class reads the option texts. Without this call a cursing step would have none
        // to show.
        RogueLikeEventStep::Describe(fields);
        fields.Required("curseCards", _curseCards);
        if (_curseCards.empty()) fields.Entry().At("curseCards").Fail("needs at least one card");
    }

    std::vector<Card*> _curseCards;
};

/// Heals, or raises the maximum life, or gives a sigil with a curse.
class RogueLikeEventStepResting : public CursingStep {
    static constexpr float kShareHealed = 0.25F;
    static constexpr int kLifeGained = 4;

    EventOutcome ExecuteOptionCode(int optionInt, EventStakes& run) const override {
        if (optionInt == 0) return Heal(run);
        if (optionInt == 1) return Strengthen(run);
        return optionInt == 2 ? GiveSigilAndCurse(run) : EventOutcome{};
    }

    static EventOutcome Heal(EventStakes& run) {
        // The healing is a quarter of the maximum life: a hero with 30 of 50 gains 12.5, and 42.5
        // is rounded down to 42.
        const float healing = static_cast<float>(run.hero.GetMaxLife()) * kShareHealed;
        return {.notice = ChangeLife(healing + LifeOf(run.hero), "You were healed to", run)};
    }

    static EventOutcome Strengthen(EventStakes& run) {
        run.hero.initialLife += kLifeGained;
        // The maximum must rise before ChangeLife, which caps the life at it: 50 of 50 becomes 54
        // of 54, whereas in the other order the life would stay at 50.
        run.hero.SetMaxLife(run.hero.GetMaxLife() + kLifeGained);
        return {.notice = ChangeLife(LifeOf(run.hero) + kLifeGained, "Your increased to", run)};
    }
};

/// The more gold, the likelier a curse.
class RogueLikeEventStepUnluckyGold : public CursingStep {
    struct Haul {
        int leastGold;
        int mostGold;
        int cursePercentage;
    };
    // One haul for each option, in the order of the options. The first gives 90 to 120 gold and
    // always a curse, the last 10 to 20 and never one.
    static constexpr std::array<Haul, 3> kHauls = {{{90, 120, 100}, {40, 60, 60}, {10, 20, 0}}};

    EventOutcome ExecuteOptionCode(int optionInt, EventStakes& run) const override {
        if (optionInt >= std::ssize(kHauls)) return {};
        const Haul& haul = kHauls.at(optionInt);
        // Range leaves out its upper end, so the + 1 is what lets the largest amount be drawn.
        const int gold = run.chance.Range(haul.leastGold, haul.mostGold + 1);
        run.currentGold += gold;
        // The draw lies between 0 and 99, so a percentage of 60 covers 60 of 100 results, 0 covers
        // none and 100 covers all.
        const bool cursed = run.chance.Range(0, 100) < haul.cursePercentage;
        EventOutcome outcome = cursed ? Give({DrawCurse(run)}, kSeveralAdded, run) : EventOutcome{};
        // Set afterwards because either branch above makes a new outcome. This is only the report
        // of the gold; the run already has it.
        outcome.goldRewarded = gold;
        return outcome;
    }
};

/// A sigil, for a curse, for life or for a card.
class RogueLikeEventStepWitchesSpell : public CursingStep {
    static constexpr float kShareOfLifeKept = 0.75F;

    EventOutcome ExecuteOptionCode(int optionInt, EventStakes& run) const override {
        if (optionInt == 0) return GiveSigilAndCurse(run);
        // Drawn before any price is taken, so if there is no sigil the player loses neither life
        // nor a card.
        Card* sigil = DrawSigil(run);
        if (!sigil) return {};
        if (optionInt == 1) return SellForLife(*sigil, run);
        return optionInt == 2 ? SellForCard(*sigil, run) : EventOutcome{};
    }

    static EventOutcome SellForLife(Card& sigil, EventStakes& run) {
        EventOutcome outcome = Give({&sigil}, kOneAdded, run);
        // Here the share is of the current life: 30 becomes 22.5, which is rounded down to 22.
        outcome.notice =
            ChangeLife(LifeOf(run.hero) * kShareOfLifeKept, "You were reduced to", run);
        return outcome;
    }

    static EventOutcome SellForCard(Card& sigil, EventStakes& run) {
        // The price leaves the deck before the sigil enters it, so the sigil cannot be taken as
        // its own price. An empty deck has nothing to pay with and ends the deal.
        const Card* price = TakeRandomCard(run.cardsInDeck, run.chance);
        if (!price) return {};
        EventOutcome outcome = Give({&sigil}, kOneAdded, run);
        outcome.notice = price->GetCardName() + " " +
                         run.texts.GetLocalizedString("was removed from your deck!");
        return outcome;
    }
};

TARNWICK_ENUM(StepKind, Plain, DevilDeal, LootTreasure, Resting, UnluckyGold, WitchesSpell)

std::unique_ptr<RogueLikeEventStep> NewStep(StepKind kind) {
    // There is no default case, so a compiler can warn of a new kind that is not handled here.
    switch (kind) {
        case StepKind::DevilDeal: return std::make_unique<RogueLikeEventStepDevilDeal>();
        case StepKind::LootTreasure: return std::make_unique<RogueLikeEventStepLootTreasure>();
        case StepKind::Resting: return std::make_unique<RogueLikeEventStepResting>();
        case StepKind::UnluckyGold: return std::make_unique<RogueLikeEventStepUnluckyGold>();
        case StepKind::WitchesSpell: return std::make_unique<RogueLikeEventStepWitchesSpell>();
        case StepKind::Plain: break;
    }
    return std::make_unique<RogueLikeEventStep>();
}

}  // namespace

void RogueLikeEventStep::Describe(Fields& fields) {
    fields.Required("choiceStrings", choiceStrings);
    if (choiceStrings.empty() || Count(choiceStrings) > kMostOptions) {
        fields.Entry().At("choiceStrings").Fail(fmt::format("needs 1 to {} options", kMostOptions));
    }
}

EventOutcome RogueLikeEventStep::ExecuteOptionCode(int /*optionInt*/, EventStakes& /*run*/) const {
    return {};
}

void ReadValue(const Node& node, Catalog& catalog, std::unique_ptr<RogueLikeEventStep>& step) {
    Fields fields(node, catalog);
    // The kind is optional in the data; a step that names none is a plain one.
    StepKind kind = StepKind::Plain;
    fields("kind", kind);
    // The kind must be known first, because it decides the class and thereby which further fields
    // are read.
    step = NewStep(kind);
    step->Describe(fields);
    // Has to come last: until Describe has run, the step's own fields would still count as
    // unknown.
    fields.RejectUnknown();
}

}  // namespace tarnwick
