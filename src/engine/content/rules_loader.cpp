/*
 * Turns content entries into templates in two steps. The Add methods create an object and enter it
 * in the catalogue at once, but leave its fields to a function queued with ReadLater, so that
 * entries can refer to one another in whatever order they come. Inline effects and decks, loose
 * cards and adjustments are read on the spot instead. All objects of registered classes come from
 * Create, which also notes the class for UnusedClasses.
 */
#include "engine/content/rules_loader.h"

#include "engine/battle/player.h"
#include "engine/content/ability_checks.h"
#include "engine/content/text_checks.h"

namespace tarnwick {
namespace {

void ExpectQuotable(Fields& fields, const Quotable& owner, const std::string& text) {
    fields.Expect(
        "text", [&] { return owner.CanFillIn(text); }, "quotes a field that is not there");
}

}  // namespace

RulesLoader::RulesLoader(Scene& scene, Catalog& catalog, const RuleClasses& classes)
    : _scene(scene), _catalog(catalog), _classes(classes) {
    // An effect that one card alone applies may be written out inside that card.
    _catalog.AllowInline<CardEffect>([this](const Node& entry) -> Entity& {
        const Node& kind = entry.At("kind");
        CardEffect& effect = Create(_classes.effects, kind.Text(), kind);
        // An upgrade reads its card's effects over again, and their names are taken by then.
        const Node* name = entry.Find("name");
        if (name && !_readingUpgrade) _catalog.Add(*name, effect);
        ReadEffect(effect, entry);
        return effect;
    });
    // An inline deck is not entered in the catalogue, so no name is asked of it here.
    _catalog.AllowInline<PreconDeck>([this](const Node& entry) -> Entity& {
        PreconDeck& deck = _scene.Create<PreconDeck>();
        ReadWithAdjustments(entry, deck);
        return deck;
    });
}

RulesLoader::~RulesLoader() {
    // Both handlers capture this loader, so they must be gone from the catalogue before it is.
    _catalog.AllowInline<CardEffect>(nullptr);
    _catalog.AllowInline<PreconDeck>(nullptr);
}

void RulesLoader::AddAll(ContentFiles& files) {
    for (const Node* entry : files.EntriesIn("effects")) AddEffect(*entry);
    for (const Node* entry : files.EntriesIn("cards")) AddCard(*entry);
    // Upgrades must follow cards, because AddUpgrade looks its card up at once rather than when it
    // is read.
    for (const Node* entry : files.EntriesIn("upgrades")) AddUpgrade(*entry);
    for (const Node* entry : files.EntriesIn("decks")) AddDeck(*entry);
}

template <class Base>
Base& RulesLoader::Create(const ClassList<Base>& list, std::string_view name, const Node& where) {
    const auto& entry = list.Find(name, where);
    // The address identifies the class; entries sit in a deque, so adding more does not move them.
    _usedClasses.insert(&entry);
    // Passes the entry's own name, not the argument, because the created object keeps a view of it
    // and the argument may point into a content node.
    return entry.create(_scene, entry.name);
}

CardEffect& RulesLoader::AddEffect(const Node& entry) {
    const Node& kind = entry.At("kind");
    CardEffect& effect = Create(_classes.effects, kind.Text(), kind);
    _catalog.Add(entry.At("name"), effect);
    // The entry is captured by reference, so the node must outlive the loading.
    _catalog.ReadLater([this, &entry, &effect] { ReadEffect(effect, entry); });
    return effect;
}

void RulesLoader::ReadEffect(CardEffect& effect, const Node& entry) {
    auto values = std::make_shared<FieldValues>();
    Fields fields(entry, _catalog);
    fields.NoteValuesIn(values.get());
    // Dereferenced without a test, because both callers have already fetched the kind with At.
    const Node& kind = *fields.Raw("kind");
    // Set before Describe, so the class name is the default that Describe may replace.
    effect.name = kind.Text();
    effect.Describe(fields);
    fields.RejectUnknown();
    effect._authored = std::move(values);
    CheckTrigger(effect, _classes.effects.Find(kind.Text(), kind).needs, kind);
    ExpectQuotable(fields, effect, effect.description);
}

Card& RulesLoader::AddCard(const Node& entry) {
    const Node& kind = entry.At("kind");
    Card& card = Create(_classes.cards, kind.Text(), kind);
    _catalog.Add(entry.At("uniqueID"), card);
    // This record marks the card as one that can be upgraded, and keeps its entry for merging.
    _cardSources[&card].entry = &entry;
    _catalog.ReadLater([this, &entry, &card] {
        Fields fields(entry, _catalog);
        ReadCard(card, fields);
        // Asked only of cards added here; upgrades and loose cards go through ReadCard without
        // this test.
        if (card.abilities.empty() && !Is<Character>(&card) && !Is<Weapon>(&card)) {
            entry.At("kind").Fail("a card of this kind needs an ability");
        }
    });
    return card;
}

Card& RulesLoader::AddUpgrade(const Node& entry) {
    const Node& improves = entry.At("improves");
    // Found rather than resolved: an upgrade alone does not bring its card into play.
    Card* found = _catalog.Find<Card>(improves.Text());
    if (!found) improves.Fail("there is no card \"" + improves.Text() + "\"");
    Card& card = *found;
    CardSource& source = _cardSources[&card];
    // Upgrades are not recorded with an entry, so the lookup above gives a blank record for one.
    if (!source.entry) improves.Fail("is an upgrade itself");
    // For a card "Ember Lance" the first upgrade gets number 1 and becomes "Ember Lance+", the
    // second "Ember Lance+2".
    const int number = ++source.upgrades;
    const Node id =
        improves.WithText(improves.Text() + "+" + (number > 1 ? std::to_string(number) : ""));

    Card& upgrade = Create(_classes.cards, card.ClassName(), improves);
    _catalog.Add(id, upgrade);
    // Merged when read, after the card itself: a misspelt field of the card is its own fault
    // before it is the fault of an upgrade that changes it.
    _catalog.ReadLater([this, &upgrade, &card, &entry, &improves, id, original = source.entry] {
        // Starts from a copy of the card's entry, so fields that the upgrade leaves out keep the
        // card's values. A list keeps the address of each copy stable as others are added.
        Node& whole = _upgradeEntries.emplace_back(*original);
        // Without this the copy would still carry the card's own uniqueID.
        whole.Replace(id.AsField("uniqueID").OnlyMember());
        for (const Node& field : entry.Members()) {
            // The field that names the card is left out, as it is no change to it.
            if (&field != &improves) whole.Replace(field);
        }
        ReadUpgrade(upgrade, card, whole);
    });
    return upgrade;
}

void RulesLoader::ReadUpgrade(Card& upgrade, Card& card, const Node& entry) {
    Fields fields(entry, _catalog);
    // Tells the inline effect handler not to enter names again while the copied fields are read.
    _readingUpgrade = true;
    ReadCard(upgrade, fields);
    _readingUpgrade = false;
    upgrade.improves = &card;
    // Replaces whatever the merged entry gave; the card must have been read by now.
    upgrade.sprite = card.sprite;
    // It is never handed out by level, and is as good as its card gets.
    upgrade.rogueLikeCardLevel = 0;
    upgrade.upgradeCards.clear();
    card.upgradeCards.push_back(&upgrade);
}

Card& RulesLoader::ReadLooseCard(Fields& fields, std::string_view defaultKind) {
    // Looked up on the entry itself, and ReadCard fetches it again through `fields`.
    const Node* kind = fields.Entry().Find("kind");
    Card& card = Create(_classes.cards, kind ? kind->Text() : defaultKind, fields.Entry());
    card.uniqueID = card.ClassName();
    ReadCard(card, fields);
    return card;
}

void RulesLoader::ReadCard(Card& card, Fields& fields) {
    auto values = std::make_shared<FieldValues>();
    fields.NoteValuesIn(values.get());
    // The result is not needed; the call makes the field count as known for RejectUnknown below.
    fields.Raw("kind");
    card.Describe(fields);
    if (const Node* abilities = fields.Raw("abilities")) {
        // Comes after Describe, so the card's own values are noted before those of its abilities.
        for (const Node& entry : abilities->Items()) ReadAbility(card, entry, *values);
    }
    fields.RejectUnknown();
    // The card now owns the values, and the pointer that `fields` noted stays good. `values`
    // itself is empty from here on.
    card._authored = std::move(values);
    // Must follow Describe, since it copies authored values into current ones, such as a weapon's
    // attack.
    card.InitialiseStats();
    ExpectQuotable(fields, card, card.cardDescription);
    ExpectDamageTypesDealt(fields, card, [&classes = _classes](const Quotable& entity) {
        const ClassNeeds* needs = nullptr;
        // Effects are tested for first, because an effect is an ability too and would be looked up
        // in the wrong list.
        if (dynamic_cast<const CardEffect*>(&entity)) {
            if (const auto* effect = classes.effects.Lookup(entity.ClassName()))
                needs = &effect->needs;
        } else if (const auto* ability = classes.abilities.Lookup(entity.ClassName())) {
            needs = &ability->needs;
        }
        // A class found in neither list has no declared damage types.
        return needs ? needs->damageTypes : std::vector<DamageType>{};
    });
}

void RulesLoader::ReadAbility(Card& card, const Node& entry, FieldValues& cardValues) {
    const Node& member = entry.OnlyMember();
    Ability& ability = Create(_classes.abilities, member.Key(), member);
    // Added before the check, which compares it with the card's main ability, and before the
    // position is taken from the list's size.
    card.abilities.push_back(&ability);

    FieldValues values;
    Fields fields(member, _catalog);
    fields.NoteValuesIn(&values);
    ability.Describe(fields);
    fields.RejectUnknown();
    CheckAbilityOnCard(ability, _classes.abilities.Find(member.Key(), member).needs, card, member);

    const std::string position = std::to_string(card.abilities.size()) + ".";
    for (const auto& [name, value] : values) {
        // try_emplace keeps the first value. With amounts 2 and 4 on two abilities, and none on
        // the card, "amount" is 2, "1.amount" is 2 and "2.amount" is 4.
        cardValues.try_emplace(name, value);
        cardValues.try_emplace(position + name, value);
    }
}

PreconDeck& RulesLoader::AddDeck(const Node& entry) {
    auto& deck = _scene.Create<PreconDeck>();
    _catalog.Add(entry.At("deckName"), deck);
    // The deck can be referred to by name before its own fields are read.
    _catalog.ReadLater([this, &entry, &deck] { ReadWithAdjustments(entry, deck); });
    return deck;
}

BattleAdjustment& RulesLoader::ReadAdjustment(const Node& entry) {
    const Node& member = entry.OnlyMember();
    // The entry's single key names the class, and its value holds the fields.
    BattleAdjustment& adjustment = Create(_classes.adjustments, member.Key(), member);
    ReadValue(member, _catalog, adjustment);
    return adjustment;
}

void RulesLoader::ReadAdjustments(Fields& fields, std::vector<BattleAdjustment*>& adjustments) {
    const Node* list = fields.Raw("adjustments");
    // The field is optional, and without it the list stays as it is.
    if (!list) return;
    for (const Node& entry : list->Items()) adjustments.push_back(&ReadAdjustment(entry));
}

std::vector<std::string> RulesLoader::UnusedClasses() const {
    std::vector<std::string> unused;
    // Generic, because the four lists are of different types.
    const auto collect = [&](const auto& list) {
        for (const auto& entry : list.Entries()) {
            if (!_usedClasses.contains(&entry)) unused.emplace_back(entry.name);
        }
    };
    collect(_classes.cards);
    collect(_classes.abilities);
    collect(_classes.effects);
    collect(_classes.adjustments);
    return unused;
}

}  // namespace tarnwick
