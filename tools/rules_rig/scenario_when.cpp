/*
 * Carries out one scenario step on the battle held by a Stage. The first key is the verb, and its
 * value names the side, card, character or number it works on. Perform handles some verbs itself
 * and offers the others to helpers in turn, failing when none takes the verb. Moves are checked
 * against the rules unless forced, while the other helpers change the battle directly. Unless
 * `settle` is off, the table is settled at the end.
 */
#include "engine/battle/move.h"
#include "engine/battle/player.h"
#include "rules_rig/scenario_steps.h"

namespace tarnwick {
namespace {

/// One step, such as `{attack: me.board.0, target: enemy.hero}`. Its first key is the verb.
class Step {
public:
    Step(Stage& stage, const Node& step)
        : _stage(stage),
          _gc(stage.table.gc),
          _fields(step, stage.table.catalog),
          _object(*_fields.Raw(step.Members().front().Key())) {}

    void Perform() {
        bool settle = true;
        _fields("settle", settle);
        const std::string& verb = _object.Key();
        if (verb == "check") {
            CheckThen(_stage, _object);
            // The next check then starts from an empty list.
            _stage.events.clear();
            settle = false;
        } else if (verb == "wait") {
            _stage.table.scene.RunFor(Number<float>(_object));
            settle = false;
        } else if (verb == "surrender") {
            // The named side loses: `surrender: me` finds player 1, so p1win is false.
            _gc.EndGame(/*p1win=*/!_stage.SideAt(_object).IsPlayer1(), /*surrendered=*/true);
        } else if (!MakeMove(verb)) {
            // A helper returns false for a verb that is not its own before it changes anything, so
            // the next one can try.
            if (!MoveCard(verb) && !ChangeLife(verb) && !UseDeck(verb)) _object.Fail("is no step");
            // With `settle: false` a direct change skips both this and the settling below.
            if (settle) _gc.ProcessTriggers();
        }
        // Which fields are asked for depends on the verb, so this runs after it; the step has
        // already taken effect when an unknown field fails it.
        _fields.RejectUnknown();
        if (settle) _stage.table.Settle();
    }

private:
    template <class T>
    T Number(const Node& node) const {
        T value{};
        ReadValue(node, _fields.GetCatalog(), value);
        return value;
    }

    bool MakeMove(const std::string& verb) {
        if (verb == "pass") return Make(_stage.SideAt(_object), Move::Pass());
        if (verb != "play" && verb != "attack" && verb != "park") return false;
        Card& card = _stage.CardAt(_object);
        Player& side = *card.controllingPlayer;
        if (verb == "park") return Make(side, Move::Park(card));
        // `play` and `attack` build the same move; the presence of a target decides between Aim
        // and Cast.
        const Node* target = _fields.Raw("target");
        return Make(side, target ? Move::Aim(card, _stage.CharacterAt(*target)) : Move::Cast(card));
    }

    bool Make(Player& side, const Move& move) {
        bool force = false;
        _fields("force", force);
        // LegalMoves is asked last, once the game accepts moves and it is this side's turn.
        const bool allowed = force || (_gc.AcceptsMoves() && side.isCurrentPlayer() &&
                                       Contains(LegalMoves(side), move));
        if (!allowed) _object.Fail("the rules do not allow this move now");
        move.Make(side);
        return true;
    }

    bool MoveCard(const std::string& verb) {
        using Operation = void (*)(Player&, Card&);
        static const std::map<std::string, Operation> operations{
            {"destroy", [](Player& side, Card& card) { side.DestroyCard(card); }},
            {"discard", [](Player& side, Card& card) { side.DiscardCard(card); }},
            {"returnToHand", [](Player& side, Card& card) { side.ReturnCardToHand(card); }},
            {"putOnDeck", [](Player& side, Card& card) { side.PutCardIntoDeck(card, 0); }},
            {"removeFromGame", [](Player& side, Card& card) { side.RemoveCardFromGame(card); }}};
        // Looked up before the object is read as a card, because in `draw: me` it is a side and
        // CardAt would fail.
        const auto operation = operations.find(verb);
        if (operation == operations.end()) return false;
        Card& card = _stage.CardAt(_object);
        operation->second(*card.controllingPlayer, card);
        return true;
    }

    bool ChangeLife(const std::string& verb) {
        if (verb != "hit" && verb != "heal" && verb != "drain" && verb != "armour") return false;
        Character& target = _stage.CharacterAt(_object);
        int amount = 0;
        DamageType type{};
        _fields.Required("amount", amount);
        _fields("type", type);
        const Node* by = _fields.Raw("by");
        Card* source = by ? &_stage.CardAt(*by) : nullptr;
        if (verb == "hit") target.TakeDamageFrom(source, amount, type);
        if (verb == "heal") target.RestoreLifeFrom(source, amount);
        if (verb == "drain") target.ReduceLifeFrom(source, amount);
        // Armour goes to the hero of the target's controller, even when the target is another
        // character.
        if (verb == "armour") ChangeArmour(target.controllingPlayer->GetHero(), source, amount);
        return true;
    }

    // The sign picks the call: -2 removes 2 armour, while 0 and above are added.
    static void ChangeArmour(Hero& hero, Card* source, int amount) {
        if (amount < 0) return hero.RemoveArmor(source, -amount);
        hero.AddArmor(source, amount);
    }

    bool UseDeck(const std::string& verb) {
        if (verb == "draw") _stage.SideAt(_object).DrawACard();
        if (verb == "mill") _stage.SideAt(_object).DiscardACardFromDeck();
        return verb == "draw" || verb == "mill";
    }

    Stage& _stage;
    GameControl& _gc;
    // Must stay declared before _object, which is initialised from it.
    Fields _fields;
    const Node& _object;
};

}  // namespace

void PerformStep(Stage& stage, const Node& step) {
    // Step's constructor takes the first member unchecked, so an empty step has to fail here.
    if (step.Members().empty()) step.Fail("is empty");
    Step(stage, step).Perform();
}

}  // namespace tarnwick
