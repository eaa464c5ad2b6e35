/*
 * Holds what all cards share: their content fields, battle copies, shown texts, cost and status
 * effects. A template is copied for a player with CopyFor, and OnCreationScript then lets the
 * copy's abilities listen to events. The cost has two layers: a stored value that InitialiseStats
 * sets back to the printed cost, and global modifiers that are worked out at each reading and
 * never stored. Effects are copies of templates too, kept in currentEffects from ApplyCardEffect
 * until RemoveCardEffect, and both publish a status change.
 */
#include "engine/cards/card.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/modifiers.h"
#include "engine/cards/number_ranges.h"
#include "platform/content/fields.h"

namespace tarnwick {

void Card::Describe(Fields& fields) {
    // Comes before the picture, because the sprite path is built from it: the ID "Wolf" gives
    // "cards/Wolf".
    fields("uniqueID", uniqueID);
    fields("name", cardName);
    fields("text", cardDescription);
    fields("manaCost", manaCost, kManaCostRange);
    fields("collectible", collectible);
    fields("tags", tags);
    fields("upgradeCards", upgradeCards);
    fields("rogueLikeCardLevel", rogueLikeCardLevel);
    fields("cardCastingEffectOverride", cardCastingEffectOverride);
    // The picture builder reads the recipe, and names what it paints after the card.
    if (fields.Raw("picture")) sprite = "cards/" + uniqueID;
    fields("sprite", sprite);
}

Card& Card::CopyFor(Player& player) const {
    auto& copy = static_cast<Card&>(MakeCopy(player));
    copy.controllingPlayer = &player;
    copy.originalOwnerPlayer = &player;
    // The copied list still points at the abilities of the source, so each entry is replaced in
    // place by a copy bound to the new card. The order is kept, which MainAbility relies on.
    for (Ability*& ability : copy.abilities) ability = &ability->CopyOnto(copy);
    return copy;
}

void Card::OnCreationScript() {
    // Status effects are not included; ApplyCardEffect starts each one as it is added.
    for (Ability* ability : abilities) ability->OnCreationScript();
}

void Card::OnDestroy() {
    // The card itself is going, so the effects are destroyed directly, without the removal events
    // that RemoveCardEffect publishes.
    for (Ability* ability : abilities) ability->Destroy();
    for (CardEffect* effect : currentEffects) effect->Destroy();
}

void Card::InitialiseStats() {
    // Discards whatever SetModifiedManaCost had set, and publishes nothing itself.
    _modifiedManaCost = manaCost;
}

// An improved card uses the entry of the card it improves. An improved "Wolf" in roguelike mode
// has its description under "RLWolfCardDescription".
std::string Card::TranslationKey(std::string_view suffix) const {
    return fmt::format("{}{}{}", GC().gameMode == GameMode::Roguelike ? "RL" : "",
                       (improves ? improves : this)->uniqueID, suffix);
}

std::string Card::GetCardName() const {
    // Calls itself on the base card, so each step of improvement adds one plus sign.
    if (improves) return improves->GetCardName() + "+";
    if (cardName.empty()) return Menus().GetLocalizedString(TranslationKey("CardName"));
    const std::string name = cardNameTranslated ? Menus().GetLocalizedString(cardName) : cardName;
    return Menus().GetLocalizedString(TranslationKey("CardName"), name);
}

std::string Card::GetCardDescription() const {
    std::string text =
        FillIn(Menus().GetLocalizedString(TranslationKey("CardDescription"), cardDescription));
    if (cardDescription.empty()) return text;
    // The text may hold a backslash followed by an n as two characters; they become a real line
    // break.
    text = ReplaceAll(std::move(text), "\\n", "\n");
    for (const HeroClass heroClass : EnumValues<HeroClass>()) {
        if (heroClass != HeroClass::Ninja) text = ReplaceClassLevel(std::move(text), heroClass);
    }
    return text;
}

int Card::ShownClassLevel(HeroClass heroClass) const {
    if (GC().GetGameState() == GameState::Menu) return Menus().GetMenuClassLevel(heroClass);
    // 0 means that there is no level to show, and ReplaceClassLevel then leaves the text alone.
    if (GC().gameMode == GameMode::Roguelike || !controllingPlayer) return 0;
    return controllingPlayer->GetHero().GetLevelForClass(heroClass);
}

std::string Card::ReplaceClassLevel(std::string text, HeroClass heroClass) const {
    const std::string words = Menus().GetLocalizedString(NameOf(heroClass) + " level");
    // The level is looked up only if the text mentions it, so cards without these words need no
    // hero or menu level.
    if (text.find(words) == std::string::npos) return text;
    const int level = ShownClassLevel(heroClass);
    if (level < 1) return text;
    // At level 3, each place with these words gets " (3)" after them.
    return ReplaceAll(std::move(text), words, fmt::format("{} ({})", words, level));
}

void Card::SetModifiedManaCost(int newCost) {
    _modifiedManaCost = newCost;
    PublishStatusChanged();
}

int Card::GetModifiedManaCost() const {
    int cost = _modifiedManaCost;
    if (!controllingPlayer) return cost;
    // The own side's modifiers come first, then the opponent's, and each one receives the result
    // of the one before, so their order can matter.
    for (const Player* side : {&*controllingPlayer, &controllingPlayer->GetOpponent()}) {
        side->ForEachEffectInPlayOfType<GlobalCostModification>(
            [&](const GlobalCostModification& modifier) {
                cost = modifier.ModifiedCostAmount(*this, cost);
            });
    }
    // The lower limit applies once, at the end. With a limit of 0 and a stored cost of 3,
    // modifiers of -4 and +2 give 1; limiting after each step would give 2. A card without a
    // controller returns earlier, without modifiers or limit.
    return std::max(cost, leastManaCost);
}

bool Card::IsAffordableNow() const {
    // The card must have a controller, here and in CanBeCastThisTurn.
    return controllingPlayer->isCurrentPlayer() &&
           controllingPlayer->GetResourcesThisTurn() >= GetModifiedManaCost();
}

bool Card::CanBeCastThisTurn() const {
    const Player& player = *controllingPlayer;
    // A parked card cannot be cast in the round noted in roundDelayed. With 3 there, it can be
    // cast in round 4, before GameControl::EndTurn discards it at the end of that turn.
    const bool withinReach = player.delayedCard == this
                                 ? player.roundDelayed != GC().GetCurrentRound()
                                 : Contains(player.cardsInHand, this);
    return withinReach && IsAffordableNow();
}

Ability& Card::MainAbility() const {
    if (abilities.empty()) throw std::logic_error("The card " + uniqueID + " has no ability");
    // The first ability in the list counts as the main one, so the order of the content matters.
    return *abilities.front();
}

Ability* Card::GetDelayedAbility() const {
    return FirstWhere(abilities, [](const Ability* ability) { return ability->isDelayedAbility; });
}

bool Card::IsParkedWithDelayedAbility() const {
    return controllingPlayer->delayedCard == this && GetDelayedAbility();
}

std::vector<CardEffect*> Card::GetNegativeEffects() const {
    // On an effect this flag means harmful, so every effect falls into exactly one of this list
    // and the next.
    return Filtered(currentEffects, [](CardEffect* effect) { return effect->aiHintOffensive; });
}

std::vector<CardEffect*> Card::GetPositiveEffects() const {
    return Filtered(currentEffects, [](CardEffect* effect) { return !effect->aiHintOffensive; });
}

std::vector<CardEffect*> Card::GetEffectsFromCard(const Card& originalCard) const {
    // Compares the card object, not its ID, so a second copy of the same card does not match.
    return Filtered(currentEffects,
                    [&](CardEffect* effect) { return effect->originatingCard == &originalCard; });
}

CardEffect& Card::ApplyCardEffect(const CardEffect& cardEffectTemplate, Ability* ability) {
    // Each application makes a separate copy with its own duration, even if the same effect is
    // already there.
    auto& effect = static_cast<CardEffect&>(cardEffectTemplate.CopyOnto(*this));
    effect.currentDuration = effect.initialDuration;
    // Without an ability, the bearer itself counts as the source, and GetEffectsFromCard finds the
    // effect under it.
    effect.originatingCard = ability ? &ability->ThisCard() : this;
    effect.playerTurnEffectCreated = &GC().GetCurrentPlayer();
    effect.templateEffect = &cardEffectTemplate;
    currentEffects.push_back(&effect);
    // The effect starts to listen only once its duration, source and template are set and it is on
    // the list, so its start code can use them.
    effect.OnCreationScript();
    Publish(AbilityAppliedCardEffectEvent{
        .ability = ability, .cardEffect = &cardEffectTemplate, .card = this});
    PublishStatusChanged();
    return effect;
}

void Card::RemoveCardEffect(CardEffect& cardEffect, Ability* ability) {
    // From its bearer, even if that is another card: no list may keep a destroyed effect.
    Remove(cardEffect.ThisCard().currentEffects, &cardEffect);
    cardEffect.Destroy();
    Publish(CardEffectRemovedEvent{.ability = ability, .cardEffect = &cardEffect, .card = this});
    PublishStatusChanged();
}

void Card::RemoveAllEffects() {
    // Loops over a copy, because RemoveCardEffect takes entries out of currentEffects and would
    // invalidate a loop over the list itself.
    for (CardEffect* effect : std::vector(currentEffects)) RemoveCardEffect(*effect);
}

void Card::PublishStatusChanged() {
    Publish(CardStatusChangedEvent{.card = this});
}

}  // namespace tarnwick
