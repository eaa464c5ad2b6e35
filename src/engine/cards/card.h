#pragma once

#include <string>
#include <vector>

#include "engine/cards/card_effect.h"
#include "engine/core/enums.h"
#include "engine/core/kinds.h"
#include "engine/core/quotable.h"

namespace tarnwick {

/// An authored card template, or a copy of one made for a battle. What a card does lies in its
/// abilities; what has been done to it lies in its status effects.
class Card : public Quotable {
public:
    static constexpr std::string_view kContentKind = "card";

    std::string uniqueID;
    /// The English name and rules text, shown when there is no translation.
    std::string cardName;
    /// Set in play on a hero named from an authored list of names (a bounty, a Gauntlet enemy):
    /// such a name is English text of its own, shown translated. A name that the player typed is
    /// never looked up.
    bool cardNameTranslated = false;
    std::string cardDescription;
    /// The name of the card's picture, or empty.
    std::string sprite;
    /// The name of an effect that the battle view plays in place of the usual one, or empty.
    std::string cardCastingEffectOverride;
    int manaCost = 0;
    /// No discount takes the cost below this. Set by abilities that must never be free.
    int leastManaCost = 0;
    /// A card that is not collectible goes nowhere when it is discarded, destroyed or returned.
    bool collectible = true;
    std::vector<CardTag> tags;
    std::vector<Card*> upgradeCards;
    /// On an upgrade: the card that it improves, whose name, text and picture it shares.
    const Card* improves = nullptr;
    int rogueLikeCardLevel = 0;
    /// The first is the main ability, which resolves when the card is cast or used.
    std::vector<Ability*> abilities;

    // Set on battle copies only.
    Handle<Player> controllingPlayer;
    Handle<Player> originalOwnerPlayer;
    Handle<Card> originalTemplate;
    /// Oldest first.
    std::vector<CardEffect*> currentEffects;

    /// The broad kind, from which `Is` and `As` answer.
    CardType Kind() const { return _kind; }

    virtual void Describe(Fields& fields);

    /// A copy with copies of the abilities, for `player`. It hears no events yet.
    Card& CopyFor(Player& player) const;
    /// Makes a battle copy and its abilities listen to the battle.
    virtual void OnCreationScript();
    /// Sets the cost and the stats back to the printed ones.
    virtual void InitialiseStats();

    virtual std::string GetSprite() const { return sprite; }
    std::string GetCardName() const;
    virtual std::string GetCardDescription() const;
    bool hasTag(CardTag tag) const { return Contains(tags, tag); }

    /// The cost after lasting changes to this copy, before the cost modifiers in play.
    int GetUnmodifiedManaCost() const { return _modifiedManaCost; }
    void SetModifiedManaCost(int newCost);
    /// The cost that its player pays now.
    int GetModifiedManaCost() const;
    virtual bool CanBeCastThisTurn() const;

    /// Throws when the card has no ability.
    Ability& MainAbility() const;
    /// The ability that is used when the card is played from the delay zone, or null.
    Ability* GetDelayedAbility() const;
    /// Whether playing this card now would use its delayed ability.
    bool IsParkedWithDelayedAbility() const;

    template <class T>
    std::vector<T*> GetEffectsOfType() const {
        return AllOf<T>(currentEffects);
    }
    template <class T>
    bool HasEffect() const {
        return std::ranges::any_of(currentEffects, Is<T, CardEffect>);
    }
    std::vector<CardEffect*> GetNegativeEffects() const;
    std::vector<CardEffect*> GetPositiveEffects() const;
    std::vector<CardEffect*> GetEffectsFromCard(const Card& originalCard) const;

    /// Puts a new copy of the template on this card. Effects always stack.
    CardEffect& ApplyCardEffect(const CardEffect& cardEffectTemplate, Ability* ability);
    void RemoveCardEffect(CardEffect& cardEffect, Ability* ability = nullptr);
    void RemoveAllEffects();

    /// Tells the card's views to draw it again.
    void PublishStatusChanged();

protected:
    explicit Card(CardType kind) : _kind(kind) {}

    /// Whether it is its player's turn and that player has the resources.
    bool IsAffordableNow() const;

private:
    void OnDestroy() override;
    std::string QuotedName() const override { return GetCardName(); }
    std::string TranslationKey(std::string_view suffix) const;
    int ShownClassLevel(HeroClass heroClass) const;
    std::string ReplaceClassLevel(std::string text, HeroClass heroClass) const;

    CardType _kind;
    int _modifiedManaCost = 0;
};

}  // namespace tarnwick
