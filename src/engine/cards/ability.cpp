/*
 * Connects a card's behaviour to battle events and carries it out on its targets. OnCreationScript
 * subscribes the handler chosen by the trigger type; the handler checks whether the event concerns
 * its card or player and puts the ability on the queue of GameControl. The queue later calls
 * OnTriggerToFire, which leads through ResolveAbility and CalculateTargets to AbilityFunction for
 * each target. Subclasses change single steps of this path and use the helpers at the end, which
 * start from the card's current controller. An ability must have been copied onto a card before
 * any of this works.
 */
#include "engine/cards/ability.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "platform/content/fields.h"
#include "platform/scene/scene.h"

namespace tarnwick {

void Ability::Describe(Fields& fields) {
    fields("triggerType", triggerType);
    fields("requiresTarget", requiresTarget);
    fields("aiHintOffensive", aiHintOffensive);
    fields("aiHintPrioritiseHero", aiHintPrioritiseHero);
    fields("isDelayedAbility", isDelayedAbility);
}

Ability& Ability::CopyOnto(Card& card) const {
    auto& copy = static_cast<Ability&>(MakeCopy(card));
    // The source may be a template without a card, so the copy has to be given its bearer here. It
    // hears no events until OnCreationScript is called on it.
    copy._card = &card;
    return copy;
}

void Ability::OnCreationScript() {
    using Trigger = TriggerType;
    // The handlers are virtual, so subscribing the base member still runs a subclass's override. A
    // new trigger type needs its own case here.
    switch (triggerType) {
        case Trigger::None: break;
        case Trigger::TurnStartedEvent: Listen<&Ability::OnTurnStarted>(); break;
        case Trigger::TurnEndedEvent: Listen<&Ability::OnTurnEnded>(); break;
        case Trigger::CreatureSummonedEvent: Listen<&Ability::OnCreatureSummoned>(); break;
        case Trigger::CharacterDamagedEvent: Listen<&Ability::OnCharacterDamaged>(); break;
        case Trigger::CharacterHealedEvent: Listen<&Ability::OnCharacterHealed>(); break;
        case Trigger::CardDestroyedEvent: Listen<&Ability::OnCardDestroyed>(); break;
        case Trigger::CardDiscardedEvent: Listen<&Ability::OnCardDiscarded>(); break;
        case Trigger::GameStartedEvent: Listen<&Ability::OnGameStarted>(); break;
        case Trigger::WeaponEquippedEvent: Listen<&Ability::OnWeaponEquipped>(); break;
        case Trigger::SigilInscribed: Listen<&Ability::OnSigilInscribed>(); break;
        case Trigger::BeforeCharacterAttacks: Listen<&Ability::OnCharacterAttacks>(); break;
    }
    // Called for every trigger type, None included, so a subclass can listen to events without
    // naming one in triggerType.
    OtherStartItems();
}

void Ability::ResolveAbility(Character* target, bool castFromDelayedZone) {
    // The targets are fixed before the first one is acted on, so what happens to one does not
    // change who comes next. A card listed twice is acted on twice.
    const AbilityAffectedCardEvent event{.ability = this,
                                         .cards = CalculateTargets(target),
                                         .castFromDelayedZone = castFromDelayedZone};
    for (Card* card : event.cards) {
        if (card) AbilityFunction(event, *card);
    }
}

void Ability::OnTriggerToFire(const TriggeredAbilityToFireEvent& event) {
    // A queued ability has no chosen target, so the default CalculateTargets falls back to the own
    // hero.
    if (event.triggeredAbility == this) ResolveAbility(nullptr, false);
}

bool Ability::CanTargetCard(const Card& card) const {
    // Only the kind of card is tested, not its side or whether it is in play.
    return Is<Character>(&card);
}

// Chooses a side, then takes the hero if it is preferred, else the first suitable creature, else
// the hero. An offensive ability without the hero hint thus picks the first targetable enemy
// creature, and the enemy hero only when there is none. The result is null if the hero is no valid
// target either.
Character* Ability::AIFindTarget() const {
    const Player& side = aiHintOffensive ? Opponent() : OwnPlayer();
    Character* hero = IfTargetable(side.GetHero());
    if (hero && aiHintPrioritiseHero) return hero;
    Character* creature = FirstTargetable(side.cardsInPlay);
    return creature ? creature : hero;
}

Targets Ability::CalculateTargets(Character* target) {
    return {target ? target : &OwnHero()};
}

void Ability::AbilityFunction(const AbilityAffectedCardEvent& /*event*/, Card& /*target*/) {
    // An ability that does not override this changes nothing when it resolves.
    GetScene().log.Debug("Default ability function");
}

void Ability::OnTurnStarted(const TurnStartedEvent& turn) {
    if (IsOwn(turn.currentPlayer)) Queue();
}

void Ability::OnTurnEnded(const TurnEndedEvent& turn) {
    if (IsOwn(turn.player)) Queue();
}

void Ability::OnCreatureSummoned(const CreatureSummonedEvent& summon) {
    // Only the card's own arrival counts; an ability that reacts to other creatures has to
    // override this.
    if (IsThisCard(summon.creature)) Queue();
}

void Ability::OnCharacterDamaged(const CharacterDamagedEvent& hit) {
    if (IsThisCard(hit.defenderCard)) Queue();
}

void Ability::OnCharacterHealed(const CharacterHealedEvent& heal) {
    if (IsThisCard(heal.targetCard)) Queue();
}

void Ability::OnCardDestroyed(const CardDestroyedEvent& death) {
    // Player::DestroyCard publishes this event last, so a creature has already left its row and
    // lost its effects when the ability resolves.
    if (IsThisCard(death.card)) Queue();
}

void Ability::OnCardDiscarded(const CardDiscardedEvent& discard) {
    if (IsThisCard(discard.card)) Queue();
}

void Ability::OnGameStarted(const GameStartedEvent& /*start*/) {
    // There is nothing to filter by, so such abilities queue on both sides, wherever their cards
    // are.
    Queue();
}

void Ability::OnWeaponEquipped(const WeaponEquippedEvent& equip) {
    if (IsThisCard(equip.card)) Queue();
}

void Ability::OnSigilInscribed(const SigilInscribedEvent& inscription) {
    if (IsThisCard(inscription.card)) Queue();
}

void Ability::OnCharacterAttacks(const CharacterAttacksEvent& attack) {
    // Only the attacker's ability is queued, not the defender's.
    if (IsThisCard(attack.sourceCard)) Queue();
}

Player& Ability::OwnPlayer() const {
    // Read anew on each call, so every helper built on it follows a change of control. The card
    // must have a controller.
    return *ThisCard().controllingPlayer;
}

Player& Ability::Opponent() const {
    return OwnPlayer().GetOpponent();
}

Hero& Ability::OwnHero() const {
    return OwnPlayer().GetHero();
}

Hero& Ability::EnemyHero() const {
    return Opponent().GetHero();
}

Weapon* Ability::OwnWeapon() const {
    return OwnPlayer().currentWeapon.Get();
}

std::vector<Creature*> Ability::OwnBoard() const {
    return OwnPlayer().cardsInPlay;
}

std::vector<Creature*> Ability::EnemyBoard() const {
    return Opponent().cardsInPlay;
}

bool Ability::IsOwnTurn() const {
    return OwnPlayer().isCurrentPlayer();
}

bool Ability::IsOwn(const Card* card) const {
    // A card without a controller is neither own nor enemy.
    return card && card->controllingPlayer == &OwnPlayer();
}

bool Ability::IsEnemy(const Card* card) const {
    return card && card->controllingPlayer == &Opponent();
}

bool Ability::IsOwnHero(const Card* card) const {
    return card == &OwnHero();
}

bool Ability::IsInPlay() const {
    // False for weapons and sigils, which have IsEquipped and IsInscribed instead.
    return AsCharacterInPlay(&ThisCard()) != nullptr;
}

bool Ability::IsEquipped() const {
    return IsThisCard(OwnWeapon());
}

bool Ability::IsInscribed() const {
    return Contains(OwnPlayer().sigilsInPlay, &ThisCard());
}

bool Ability::IsParked() const {
    return OwnPlayer().delayedCard == &ThisCard();
}

void Ability::Queue() {
    // Nothing resolves here: the ability waits for ProcessTriggers, and StackTrigger ignores it
    // outside setup and play.
    GC().StackTrigger(*this);
}

void Ability::Hit(Card* target, int amount, DamageType damageType) {
    // The target is tested at the moment of the hit, since it may have left play after the targets
    // were chosen, for example through an earlier hit of the same ability.
    Character* character = AsCharacterInPlay(target);
    if (character && amount > 0) character->TakeDamageFrom(&ThisCard(), amount, damageType);
}

void Ability::RestoreLife(Card* target, int amount) {
    if (Character* character = AsCharacterInPlay(target)) {
        // The amount is passed on as it is, without the test for above 0 that Hit makes.
        character->RestoreLifeFrom(&ThisCard(), amount);
    }
}

void Ability::GainArmor(int amount) {
    OwnHero().AddArmor(&ThisCard(), amount);
}

Character* Ability::FirstTargetable(const std::vector<Creature*>& candidates) const {
    // The order of the list decides; for a board row filled by SummonCreature, that is the order
    // of arrival.
    return FirstWhere(candidates, [this](const Creature* card) { return CanTargetCard(*card); });
}

Character* Ability::IfTargetable(Character& candidate) const {
    return CanTargetCard(candidate) ? &candidate : nullptr;
}

}  // namespace tarnwick
