/*
 * Turns battle events into lines of text in the stage's list, and notes the winner when a game
 * ends. The macro list of event types drives it all: it is expanded once to subscribe, once to
 * define the handlers and once to list the names, so a type added there is recorded without
 * further code. Each handler passes its event to Record, which puts the type first, then what the
 * event is about, then its details. Subject and details are chosen at compile time from the
 * members that the event type has.
 */
#include "rules_rig/event_recorder.h"

#include "engine/battle/player.h"
#include "rules_rig/stage.h"

// clang-format off
#define RECORDED_EVENTS(X) \
    X(GameStartedEvent) X(HandsDrawnEvent) X(BeforeTurnStartedEvent) \
    X(TurnStartedEvent) X(PlayerTurnReadyEvent) X(PlayerPassTurnEvent) \
    X(TurnEndedEvent) X(RoundCompletedEvent) X(AllTriggersResolvedEvent) \
    X(ResourcesChangedEvent) X(GameEndedEvent) X(GameExitedEvent) \
    X(CardDrawnEvent) X(DeckOverdrawnEvent) X(DeckShuffledEvent) \
    X(CardPutIntoDeckEvent) X(CardRemovedFromDeckEvent) X(CardReturnedToHandEvent) \
    X(CardRemovedFromHandEvent) X(CardRemovedFromBoardEvent) X(CardRemovedFromGameEvent) \
    X(CardDiscardedEvent) X(CardDestroyedEvent) X(CardPutIntoDelayZoneEvent) \
    X(CardRemovedFromDelayZoneEvent) X(CreatureSummonedEvent) X(WeaponEquippedEvent) \
    X(WeaponExpiredEvent) X(SigilInscribedEvent) X(SkillEquippedEvent) \
    X(CardStatusChangedEvent) X(CardCastEvent) X(PlayerPutCardIntoDelayZoneEvent) \
    X(CastableCastEvent) X(SkillUsedEvent) X(DelayedAbilityActivatedEvent) \
    X(AbilityAppliedCardEffectEvent) X(CardEffectRemovedEvent) X(CardTargetedEvent) \
    X(CharacterAttacksEvent) X(CharacterDamagedEvent) X(CharacterLifeReducedEvent) \
    X(CharacterHealedEvent) X(HeroArmorDamagedEvent) X(HeroArmorAddedEvent) \
    X(HeroArmorRemovedEvent) X(CharacterSpeaksEvent)
// clang-format on

namespace tarnwick {
namespace {

// The first member that exists decides, so the order is a ranking: an event with both a card and a
// player is described by its card. An event with none of these members yields an empty text, which
// Record leaves out.
template <class Event>
std::string SubjectOf(const Event& event, const Stage& stage) {
    if constexpr (requires { event.card; })
        return stage.NameOfCard(event.card);
    else if constexpr (requires { event.creature; })
        return stage.NameOfCard(event.creature);
    else if constexpr (requires { event.defenderCard; })
        return stage.NameOfCard(event.defenderCard);
    else if constexpr (requires { event.targetCard; })
        return stage.NameOfCard(event.targetCard);
    else if constexpr (requires { event.character; })
        return stage.NameOfCard(event.character);
    else if constexpr (requires { event.player; })
        return Stage::SideName(event.player);
    else if constexpr (requires { event.currentPlayer; })
        return Stage::SideName(event.currentPlayer);
    else if constexpr (requires { event.playerWhoDrew; })
        return Stage::SideName(event.playerWhoDrew);
    else
        return {};
}

// Unlike the subject, the amount, damage type and text add up. Only the origin is a choice, where
// an attacker goes before a source card and that before an effect. An amount of 3 with the
// attacker enemy.hero and nothing else gives "3 by enemy.hero".
template <class Event>
std::string DetailsOf(const Event& event, const Stage& stage) {
    std::vector<std::string> words;
    if constexpr (requires { event.amount; }) words.push_back(std::to_string(event.amount));
    if constexpr (requires { event.damageType; }) words.push_back(NameOf(event.damageType));
    if constexpr (requires { event.speachText; }) words.push_back(event.speachText);
    if constexpr (requires { event.attackerCard; }) {
        words.push_back("by " + stage.NameOfCard(event.attackerCard));
    } else if constexpr (requires { event.sourceCard; }) {
        words.push_back("by " + stage.NameOfCard(event.sourceCard));
    } else if constexpr (requires { event.cardEffect; }) {
        words.push_back(event.cardEffect->name);
    }
    return Join(words, " ");
}

class EventRecorder : public RulesEntity {
public:
    explicit EventRecorder(Stage& stage) : _stage(stage) {}

    void Start() {
#define LISTEN(Event) Listen<&EventRecorder::On##Event>();
        RECORDED_EVENTS(LISTEN)
#undef LISTEN
    }

private:
// The stringized type name becomes the first word of the line, and readers of the list can find
// the type by cutting at the first space.
#define HANDLE(Event)                    \
    void On##Event(const Event& event) { \
        Record(#Event, event);           \
    }
    RECORDED_EVENTS(HANDLE)
#undef HANDLE

    template <class Event>
    void Record(std::string line, const Event& event) {
        for (const std::string& part : {SubjectOf(event, _stage), DetailsOf(event, _stage)}) {
            // The space is added only with a part that has text, so a line never holds a gap or
            // ends in a space.
            if (!part.empty()) line += " " + part;
        }
        _stage.events.push_back(std::move(line));
        if constexpr (std::same_as<Event, GameEndedEvent>) {
            _stage.winner = event.p1win ? "me" : "enemy";
        }
    }

    Stage& _stage;
};

}  // namespace

void RecordEvents(Stage& stage) {
    // Creating the recorder does not subscribe it; Start does. A second call on the same stage
    // would add a second recorder and so list each event twice.
    stage.table.scene.Create<EventRecorder>(stage).Start();
}

const std::vector<std::string>& RecordedEventTypes() {
#define NAME(Event) #Event,
    static const std::vector<std::string> types{RECORDED_EVENTS(NAME)};
#undef NAME
    return types;
}

}  // namespace tarnwick
