/*
 * Plays battles with random heroes, decks and skills, and tallies their outcomes. RandomBattles
 * loads the content once and keeps one rules table for the whole run; each Fight seeds the chance
 * anew, deals both sides, starts the battle, then alternates random moves with settling until the
 * battle is decided or stopped, and clears it away. A Scorer in the same scene listens to the
 * events and writes into the tally that the caller receives.
 */
#include "rules_rig/random_battles.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/battle/move.h"
#include "library/vocabulary.h"
#include "rules_rig/rules_table.h"
#include "rules_rig/zone_check.h"

namespace tarnwick {
namespace {

constexpr int kDeckSize = 30;
constexpr int kMostSkills = 3;
constexpr int kRoundLimit = 60;

#ifdef TARNWICK_CHECKED
constexpr bool kChecksZones = true;
#else
constexpr bool kChecksZones = false;
#endif

/// Counts what happens in the battles.
class Scorer : public RulesEntity {
public:
    explicit Scorer(BattleTally& tally) : _tally(tally) {}

    void Start() {
        // These four events stand for one deliberate action each, and they share a handler because
        // only their number matters.
        Listen<&Scorer::CountAction<CardCastEvent>>();
        Listen<&Scorer::CountAction<CardTargetedEvent>>();
        Listen<&Scorer::CountAction<PlayerPutCardIntoDelayZoneEvent>>();
        Listen<&Scorer::CountAction<PlayerPassTurnEvent>>();
        Listen<&Scorer::OnGameEnded>();
        // The queue runs empty after every action of either side.
        if (kChecksZones) Listen<&Scorer::OnQueueEmpty>();
    }

private:
    template <class Event>
    void CountAction(const Event& /*action*/) {
        ++_tally.actions;
    }

    void OnQueueEmpty(const AllTriggersResolvedEvent& /*event*/) { CheckZones(GC()); }

    // The digest depends on the order of the figures and of the battles, since the old value is
    // multiplied before each figure is added. From 0, a win gives 1, and 12 rounds after it give
    // 1000003 + 12 = 1000015. The action count runs on over the battles, so one extra action
    // changes the later digests too. Unsigned arithmetic wraps on overflow, and a negative figure
    // is first turned into its unsigned 32-bit value.
    void OnGameEnded(const GameEndedEvent& result) {
        ++_tally.battles;
        if (result.surrendered) ++_tally.unfinished;
        for (const int figure : {int{result.p1win}, result.rounds, result.lifeDifference,
                                 result.heroLife, _tally.actions}) {
            _tally.digest = _tally.digest * 1'000'003 + static_cast<std::uint32_t>(figure);
        }
    }

    BattleTally& _tally;
};

class RandomBattles {
public:
    RandomBattles(ContentFiles& content, Log& log, BattleTally& tally)
        : _table(log, 0), _battle(_table.scene.Create<BattleDefinition>()) {
        _table.loader.AddAll(content);
        _table.catalog.FinishLoading();
        // Whatever is neither hero nor skill may go into a deck. The gauntlet pool is filled
        // besides, so a card can be in two lists.
        for (Card* card : _table.catalog.All<Card>()) {
            (Is<Hero>(card) ? _heroes : Is<Skill>(card) ? _skills : _deckCards).push_back(card);
            if (card->rogueLikeCardLevel > 0) _table.gauntletCardPool.push_back(card);
        }
        _battle.deck1 = &_table.scene.Create<PreconDeck>();
        _battle.deck2 = &_table.scene.Create<PreconDeck>();
        _table.scene.Create<Scorer>(tally).Start();
    }

    void Fight(int seed) {
        // Seeding has to come before the first draw, for it cuts the battle off from those before
        // it. The draws below follow a fixed order; adding or moving one changes the battle that a
        // given seed produces.
        Chance() = Random(seed);
        _table.gc.gameMode = seed % 2 == 0 ? GameMode::Campaign : GameMode::Roguelike;
        _table.seasonsCompleted = Chance().Range(0, 3);
        _battle.player1GoesFirst = Chance().Range(0, 2) == 0;
        DealSide(*_battle.deck1, _battle.skillsInPlay1);
        DealSide(*_battle.deck2, _battle.skillsInPlay2);
        _table.StartCardGame(_battle);
        _table.Settle();
        while (IsUndecided() && MakeRandomMove()) _table.Settle();
        _table.LeaveBattle();
    }

private:
    Random& Chance() { return _table.scene.random; }

    void DealSide(PreconDeck& deck, std::vector<Card*>& skills) {
        deck.hero = As<Hero>(Chance().Pick(_heroes));
        deck.startingCards.resize(kDeckSize);
        for (Card*& card : deck.startingCards) card = Chance().Pick(_deckCards);
        skills.clear();
        // A skill that is picked twice is kept once, so a side can end up with fewer skills than
        // picks. The deck above has no such check and may repeat cards.
        for (int picks = Chance().Range(0, kMostSkills + 1); picks > 0; --picks) {
            Card* skill = Chance().Pick(_skills);
            if (skill && !Contains(skills, skill)) skills.push_back(skill);
        }
    }

    bool IsUndecided() const {
        return _table.gc.GetGameState() == GameState::Playing &&
               _table.gc.GetCurrentRound() < kRoundLimit;
    }

    bool MakeRandomMove() {
        Player& player = _table.gc.GetPlayer1();
        // The result of Guard tells the loop in Fight whether to go on.
        return _table.scene.log.Guard([&] {
            // Fight settles the table before each move, so by now the computer's turn should be
            // over. If player 1 still cannot move, more settling would not help, and the exception
            // reports it.
            if (!player.isCurrentPlayer() || !_table.gc.AcceptsMoves()) {
                throw std::logic_error("The battle came to a standstill");
            }
            Chance().Pick(LegalMoves(player)).Make(player);
        });
    }

    RulesTable _table;
    BattleDefinition& _battle;
    std::vector<Card*> _heroes;
    std::vector<Card*> _skills;
    std::vector<Card*> _deckCards;
};

}  // namespace

BattleTally FightRandomBattles(ContentFiles& content, Log& log, int count, int seed) {
    BattleTally tally;
    RandomBattles battles(content, log, tally);
    const auto start = std::chrono::steady_clock::now();
    for (int battle = seed; battle < seed + count; ++battle) {
        // The count is compared with its value before the battle, so errors from loading or from
        // earlier battles do not mark this one.
        const int errorsBefore = log.ErrorCount();
        battles.Fight(battle);
        if (log.ErrorCount() > errorsBefore) {
            log.Info(fmt::format("Replay with: battles --count 1 --seed {}", battle));
        }
    }
    tally.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return tally;
}

}  // namespace tarnwick
