#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/battle/battle_definition.h"
#include "engine/content/rule_classes.h"
#include "platform/content/content_files.h"
#include "platform/content/fields.h"

namespace tarnwick {

/// Makes the templates of cards, status effects, decks and battles from content, and enters them
/// in the catalogue. It must live until the catalogue has finished loading.
class RulesLoader {
public:
    RulesLoader(Scene& scene, Catalog& catalog, const RuleClasses& classes);
    RulesLoader(const RulesLoader&) = delete;
    RulesLoader& operator=(const RulesLoader&) = delete;
    ~RulesLoader();

    /// Adds the entries of the folders "effects", "cards", "upgrades" and "decks".
    void AddAll(ContentFiles& files);

    CardEffect& AddEffect(const Node& entry);
    Card& AddCard(const Node& entry);
    /// An entry that names the card it `improves`, which must have been added, and the fields that
    /// change. The card's first upgrade is known as "Card+", its second as "Card+2".
    Card& AddUpgrade(const Node& entry);
    PreconDeck& AddDeck(const Node& entry);
    /// A mode adds its own battles, as a subclass if they have further fields.
    template <std::derived_from<BattleDefinition> Battle = BattleDefinition>
    Battle& AddBattle(const Node& entry) {
        Battle& battle = _scene.Create<Battle>();
        _catalog.Add(entry.At("battleID"), battle);
        _catalog.ReadLater([this, &entry, &battle] { ReadWithAdjustments(entry, battle); });
        return battle;
    }

    /// Reads a card at once, without entering it in the catalogue. The caller may have taken
    /// fields of its own from `fields` before.
    Card& ReadLooseCard(Fields& fields, std::string_view defaultKind);
    /// Reads an entry such as `HydraBattleAdjustment: {}`.
    BattleAdjustment& ReadAdjustment(const Node& entry);

    /// The registered classes that nothing loaded so far is made of.
    std::vector<std::string> UnusedClasses() const;

private:
    struct CardSource {
        const Node* entry = nullptr;
        int upgrades = 0;
    };

    template <class Base>
    Base& Create(const ClassList<Base>& list, std::string_view name, const Node& where);
    void ReadEffect(CardEffect& effect, const Node& entry);
    void ReadCard(Card& card, Fields& fields);
    void ReadUpgrade(Card& upgrade, Card& card, const Node& entry);
    void ReadAbility(Card& card, const Node& entry, FieldValues& cardValues);
    void ReadAdjustments(Fields& fields, std::vector<BattleAdjustment*>& adjustments);

    template <class Owner>
    void ReadWithAdjustments(const Node& entry, Owner& owner) {
        Fields fields(entry, _catalog);
        owner.Describe(fields);
        ReadAdjustments(fields, owner.adjustments);
        fields.RejectUnknown();
    }

    Scene& _scene;
    Catalog& _catalog;
    const RuleClasses& _classes;
    std::set<const void*> _usedClasses;
    std::map<const Card*, CardSource> _cardSources;
    /// The upgrades written out in full, kept for the checks at the end of loading.
    std::list<Node> _upgradeEntries;
    bool _readingUpgrade = false;
};

}  // namespace tarnwick
