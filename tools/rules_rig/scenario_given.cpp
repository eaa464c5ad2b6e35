/*
 * Brings a battle into the state that a scenario's given part describes. The Arranger first reads
 * everything into two lists of placements and a battle definition, and only then starts the
 * battle, in one of two ways. From the start, the cards are handed to the ordinary set-up as
 * templates, and the copies it makes are labelled afterwards. Otherwise the battle opens with
 * empty decks, and copies are put straight into their zones. Reading has to be complete before
 * either, because the battle definition is used up by the start.
 */
#include <deque>

#include "engine/opponent/ai_control.h"
#include "library/vocabulary.h"
#include "rules_rig/scenario_steps.h"

namespace tarnwick {
namespace {

constexpr int kDefaultMana = 10;

TARNWICK_ENUM(SideName, me, enemy)
TARNWICK_ENUM(EnemyKind, scripted, computer)

/// Leaves the enemy's moves to the scenario.
class IdleOpponent : public AIControl {
    void TakeTurn(Player& /*player*/) override {}
};

/// A card of the scenario: its template, and the state in which its copy begins.
struct Placement {
    std::string zone;
    Card* cardTemplate = nullptr;
    // The label is a node of the scenario, not a copy, so that node must stay alive until the card
    // is labelled.
    const Node* label = nullptr;
    std::vector<CardEffect*> effects;
    // Taken off the life the card would otherwise begin with: 30 life and 5 wounds give 25.
    int wounds = 0;
    // For a character in play this means one attack left; for a delayed card, that it was put
    // there a round ago.
    bool ready = true;
};

struct Side {
    std::vector<Placement> cards;
    int mana = kDefaultMana;
};

/// The zones that a scenario can fill, with the kind that a card there has unless it names one.
constexpr std::pair<std::string_view, std::string_view> kZones[] = {
    {"skills", "Skill"},  {"sigils", "Sigil"},  {"board", "Creature"},   {"weapon", "Weapon"},
    {"hand", "Creature"}, {"deck", "Creature"}, {"discard", "Creature"}, {"delayed", "Creature"}};

class Arranger {
public:
    explicit Arranger(Stage& stage)
        : _stage(stage), _table(stage.table), _battle(_table.scene.Create<BattleDefinition>()) {}

    void Arrange(const Node& given) {
        Read(given);
        // The opponent is replaced before the battle starts, so that the computer never gets to
        // act in a scripted scenario.
        if (_enemyKind == EnemyKind::scripted) {
            _table.gc.aIControl = &_table.scene.Create<IdleOpponent>();
        }
        // This way keeps the events of the opening in the list, because the scenario is about them
        // too.
        if (_fromStart) return StartFromSetUp();
        StartEmpty();
        for (const SideName name : EnumValues<SideName>()) {
            for (const Placement& card : SideOf(name).cards) Place(PlayerOf(name), card);
            PlayerOf(name).ReplenishResources(SideOf(name).mana);
        }
        // The opening was only a means to get here. Its events are dropped and the clock is read
        // anew, so that the checks see what the steps cause.
        _stage.events.clear();
        _stage.startTime = _table.scene.clock.Now();
    }

private:
    // The enum's values serve as indexes: me is 0 and enemy is 1.
    Side& SideOf(SideName name) { return _sides[static_cast<int>(name)]; }
    Player& PlayerOf(SideName name) const { return *_stage.FindSide(NameOf(name)); }

    void Read(const Node& given) {
        Fields fields(given, _table.catalog);
        SideName first = SideName::me;
        fields("fromStart", _fromStart);
        // This is a default that the field "round" below may replace, so it must be set first. A
        // battle placed by hand starts in round 1, and one from the start in round 0.
        _battle.roundToStartOn = _fromStart ? 0 : 1;
        // Decks keep the order in which the scenario lists them, so draws can be foretold.
        _battle.shuffleDecks = false;
        fields("round", _battle.roundToStartOn);
        fields("turn", first);
        fields("opponent", _enemyKind);
        fields("mode", _table.gc.gameMode);
        fields("testMode", _table.gc.testMode);
        fields("aiOnlyTestMode", _table.gc.aiOnlyTestMode);
        fields("gameSpeed", _table.gameSpeed);
        fields("balancing", _table.balancingPercentage);
        fields("seasons", _table.seasonsCompleted);
        ReadCardList(fields, "pool", _table.gauntletCardPool);
        _battle.player1GoesFirst = first == SideName::me;
        _battle.deck1 = &ReadSide(fields.Raw("me"), SideOf(SideName::me));
        _battle.deck2 = &ReadSide(fields.Raw("enemy"), SideOf(SideName::enemy));
        if (const Node* adjustment = fields.Raw("adjustment")) {
            _adjustment = &_table.loader.ReadAdjustment(*adjustment);
        }
        if (const Node* translations = fields.Raw("translations")) {
            for (const Node& text : translations->Members()) {
                _table.translations[text.Key()] = text.Text();
            }
        }
        // Rejecting comes after the last field is read, since it is the reading that makes a field
        // known.
        fields.RejectUnknown();
        // The sides, the pool and the adjustment can refer to cards written inline, so loading is
        // finished only after them.
        _table.catalog.FinishLoading();
    }

    PreconDeck& ReadSide(const Node* entry, Side& side) {
        const Node nothing;
        Fields fields(entry ? *entry : nothing, _table.catalog);
        fields("mana", side.mana);
        const Node* heroEntry = fields.Raw("hero");
        // The hero goes in before the zones are read, since the deck below takes its hero from the
        // front of the list. A side that is left out is read as an empty entry and still gets a
        // hero with the default life.
        side.cards.push_back(
            ReadCard(WithDefaultLife(heroEntry ? *heroEntry : nothing), "hero", "Hero"));
        for (const auto& [zone, kind] : kZones) {
            if (const Node* cards = fields.Raw(zone)) ReadZone(*cards, zone, kind, side);
        }
        fields.RejectUnknown();

        auto& deck = _table.scene.Create<PreconDeck>();
        deck.hero = As<Hero>(side.cards.front().cardTemplate);
        return deck;
    }

    /// A hero written out in the scenario, with the life of a hero unless it has its own. It is
    /// kept, since its card's label points into it.
    const Node& WithDefaultLife(const Node& hero) {
        // A hero given by name or by "card" has its life from its template, and one with a "life"
        // of its own needs no default.
        if (hero.IsText() || hero.Find("card") || hero.Find("life")) return hero;
        return _heroEntries.emplace_back(_heroDefaults.OverriddenBy(hero));
    }

    void ReadZone(const Node& cards, std::string_view zone, std::string_view kind, Side& side) {
        // A zone may hold one card without a list around it. Its text is then read whole as a
        // card, as copies are split off only inside a list.
        if (!cards.IsList()) return side.cards.push_back(ReadCard(cards, zone, kind));
        for (const Node& entry : cards.Items()) {
            if (!entry.IsText()) {
                side.cards.push_back(ReadCard(entry, zone, kind));
                continue;
            }
            const auto [name, copies] = SplitCopies(entry);
            // The card is read once and its placement repeated, so the copies share one template.
            // Zero copies add nothing.
            side.cards.insert(side.cards.end(), copies, ReadCard(name, zone, kind));
        }
    }

    Placement ReadCard(const Node& entry, std::string_view zone, std::string_view kind) {
        Placement card{.zone = std::string(zone)};
        if (entry.IsText()) {
            ReadValue(entry, _table.catalog, card.cardTemplate);
            return card;
        }
        Fields fields(entry, _table.catalog);
        // The scenario's own fields are taken first. If "card" names no template, the remaining
        // fields describe a new card, which the loader reads with the zone's kind as default.
        // Whatever neither of them has read is rejected, so a misspelt field fails instead of
        // being ignored.
        card.label = fields.Raw("as");
        fields("effects", card.effects);
        fields("wounds", card.wounds);
        fields("ready", card.ready);
        fields("card", card.cardTemplate);
        if (!card.cardTemplate) card.cardTemplate = &_table.loader.ReadLooseCard(fields, kind);
        fields.RejectUnknown();
        return card;
    }

    /// The real set-up: the deck is drawn from, and the board, sigils and skills are pre-placed.
    void StartFromSetUp() {
        ListTemplates(SideName::me, *_battle.deck1, _battle.cardsInPlay1, _battle.skillsInPlay1,
                      _battle.sigilsInPlay1);
        ListTemplates(SideName::enemy, *_battle.deck2, _battle.cardsInPlay2, _battle.skillsInPlay2,
                      _battle.sigilsInPlay2);
        // The adjustment works on the battle definition, so it has to come after the templates are
        // listed and before the battle starts.
        if (_adjustment) {
            _adjustment->AdjustBattle(_battle);
            _battle.SetUpWith(*_adjustment);
        }
        _table.StartCardGame(_battle);
        // Copies can be labelled only if the set-up has led to a battle in play.
        if (_table.gc.GetGameState() == GameState::Playing) {
            for (const SideName name : EnumValues<SideName>()) LabelCopies(name);
        }
    }

    void ListTemplates(SideName name, PreconDeck& deck, Targets& board, Targets& skills,
                       Targets& sigils) {
        // Only these zones can be filled by the ordinary set-up. The hand, the discard pile, the
        // weapon and the delayed card have no list here, and a scenario that names them fails.
        const std::map<std::string, Targets*> lists{{"deck", &deck.startingCards},
                                                    {"board", &board},
                                                    {"skills", &skills},
                                                    {"sigils", &sigils}};
        for (const Placement& card : SideOf(name).cards) {
            if (card.zone == "hero") {
                // The deck's hero already exists, so its wounds are set on it directly.
                deck.hero->SetCurrentLife(deck.hero->initialLife - card.wounds);
            } else if (lists.contains(card.zone)) {
                lists.at(card.zone)->push_back(card.cardTemplate);
            } else {
                throw ContentError("A battle from its start cannot fill the zone " + card.zone);
            }
        }
    }

    void LabelCopies(SideName name) {
        // The set-up makes the copies itself, so they are found again by their template. Each copy
        // found is struck from the list: of two placements with the same template, the first gets
        // the first copy and the second the next. A placement without a copy labels nothing.
        Targets unclaimed = PlayerOf(name).cardsList;
        for (const Placement& card : SideOf(name).cards) {
            Card* copy = FirstWhere(
                unclaimed, [&](Card* each) { return each->originalTemplate == card.cardTemplate; });
            Remove(unclaimed, copy);
            if (copy && card.label) _stage.Label(*copy, *card.label);
        }
    }

    /// Plays the opening with empty decks, up to the point where the first side may move.
    void StartEmpty() {
        // The calls run one at a time until moves are accepted, or until none is waiting. Running
        // them all would let the battle go on past that point.
        _table.StartCardGame(_battle);
        while (!_table.gc.AcceptsMoves() && _table.scene.RunToNextCall()) continue;
    }

    /// Puts a copy straight into its zone, without the events of getting there.
    void Place(Player& side, const Placement& placement) {
        const std::string& zone = placement.zone;
        // The battle has made the hero already, so that one is used; any other card is a new copy
        // of its template.
        Card& card =
            zone == "hero" ? side.GetHero() : side.CreateCardFromTemplate(*placement.cardTemplate);
        if (zone == "deck") side.cardsInDeck.push_back(&card);
        if (zone == "hand") side.cardsInHand.push_back(&card);
        if (zone == "discard") side.cardsInDiscardPile.push_back(&card);
        if (zone == "board") side.cardsInPlay.push_back(&Only<Creature>(card, zone));
        if (zone == "sigils") side.sigilsInPlay.push_back(&Only<Sigil>(card, zone));
        if (zone == "weapon") side.currentWeapon = &Only<Weapon>(card, zone);
        if (zone == "skills") PlaceSkill(side, Only<Skill>(card, zone));
        if (zone == "delayed") PlaceDelayed(side, card, placement.ready);

        if (placement.label) _stage.Label(card, *placement.label);
        // Effects come before wounds, so that the wounds are taken from the life that the effects
        // leave. With 5 life after the effects, 2 wounds leave 3. Wounds and readiness apply to
        // characters in play.
        for (const CardEffect* effect : placement.effects) card.ApplyCardEffect(*effect, nullptr);
        if (Character* character = AsCharacterInPlay(&card)) {
            character->SetCurrentLife(character->GetCurrentLife() - placement.wounds);
            character->SetAttacksRemainingThisTurn(placement.ready ? 1 : 0);
        }
    }

    static void PlaceSkill(Player& side, Skill& skill) {
        skill.collectible = false;
        skill.SetUsesRemaining(skill.initialUses);
        side.skills.push_back(&skill);
    }

    void PlaceDelayed(Player& side, Card& card, bool ready) const {
        side.delayedCard = &card;
        // In round 5, a ready card is noted as delayed in round 4 and one that is not ready in
        // round 5.
        side.roundDelayed = _table.gc.GetCurrentRound() - (ready ? 1 : 0);
        card.SetModifiedManaCost(0);
    }

    template <class T>
    static T& Only(Card& card, const std::string& zone) {
        // A wrong kind of card, such as a weapon on the board, fails the scenario instead of
        // entering a list of another type.
        if (T* match = As<T>(&card)) return *match;
        throw ContentError(card.uniqueID + " does not belong in the zone " + zone);
    }

    const Node _heroDefaults = Node::Parse("{life: 30}", "a scenario's hero");
    // A deque, because adding at its end leaves references to its elements valid. A vector could
    // move them, and the labels would point nowhere.
    std::deque<Node> _heroEntries;
    Stage& _stage;
    RulesTable& _table;
    BattleDefinition& _battle;
    BattleAdjustment* _adjustment = nullptr;
    Side _sides[2];
    bool _fromStart = false;
    EnemyKind _enemyKind = EnemyKind::scripted;
};

}  // namespace

void ArrangeGiven(Stage& stage, const Node& given) {
    Arranger(stage).Arrange(given);
}

}  // namespace tarnwick
