// What a `CardCanvas` draws.

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "platform/graphics/image.h"
#include "platform/text/label.h"
#include "presentation/cards/card_canvas.h"
#include "presentation/cards/rules_text.h"

namespace tarnwick {
namespace {

/// Stands for a number that never runs out.
constexpr const char* kEndless = "*";

// Counts only while a game is being played. The test for a controlling player must stay ahead of
// the read of that player's pile.
bool LiesInDiscardPile(const Card& card) {
    return card.GC().GetGameState() == GameState::Playing && card.controllingPlayer &&
           Contains(card.controllingPlayer->cardsInDiscardPile, &card);
}

}  // namespace

// Views meant for reading and cards without a controlling player are face up. Otherwise a delayed
// card is hidden whichever player owns it, and a card in hand is hidden only if its owner is not
// player 1.
bool CardCanvas::IsFaceDown() const {
    const Card* card = &*cardRepresented;
    if (menuCard || displayOnly || _showcase || !card->controllingPlayer) return false;
    const Player& owner = *card->controllingPlayer;
    return owner.delayedCard == card || (!owner.IsPlayer1() && Contains(owner.cardsInHand, card));
}

void CardCanvas::Render() {
    // Kept for OnHighlightsUpdated, which must go by the panel that was really drawn and not by
    // where the card lies now.
    _faceDown = IsFaceDown();
    if (_faceDown) {
        ShowPanel(_faces->Back());
        // Without a sprite of its own, the card shows the picture that the back panel already has.
        if (cardBackSprite) Panel().Get<Image>().picture = cardBackSprite;
        return;
    }
    // The panel has to be in place first, since each step below looks up its labels and marks
    // inside it.
    ShowPanel(_faces->FaceOf(*cardRepresented));
    ShowArt();
    ShowTexts();
    ShowNumbers();
    if (GameObject* mark = Panel().Find("DiscardSymbol")) {
        mark->SetActive(LiesInDiscardPile(*cardRepresented));
    }
}

void CardCanvas::ShowTexts() {
    const auto& localisation = GetScene().Service<Localisation>();
    const RulesText text = RulesTextOf(*cardRepresented, localisation);
    Panel().Get<Label>("CardNameText").SetText(cardRepresented->GetCardName());
    Panel().Get<Label>("DescriptionText").SetText(Emphasised(text.rules, _faces->Keywords()));
    // The type line and the kind ribbon are optional in a layout; the name and description labels
    // are used without a test and must exist.
    if (const GameObject* line = Panel().Find("TypeText"))
        line->Get<Label>().SetText(text.typeLine);
    if (const GameObject* ribbon = Panel().Find("KindText")) ShowKind(ribbon->Get<Label>());
}

// The key is remembered between renders, so that a ribbon now holding plain text can still get its
// kind's word back. If the card has no tagged text, the ribbon returns to that key.
void CardCanvas::ShowKind(Label& ribbon) {
    // A panel that is new shows its kind's own word, which a card with tags then adds to.
    if (ribbon.Key()) _kindKey = *ribbon.Key();
    const auto& localisation = GetScene().Service<Localisation>();
    const std::string tagged =
        TaggedKind(*cardRepresented, localisation.Lookup(_kindKey), localisation);
    if (tagged.empty()) {
        ribbon.SetKey(_kindKey);
    } else {
        ribbon.SetText(tagged);
    }
}

void CardCanvas::ShowNumbers() const {
    const Card* card = &*cardRepresented;
    // Must run before ShowSkill, which decides again whether the mana mark is visible. A skill
    // without an active ability and with a printed cost of 2 gets the mark here and loses it
    // there.
    ShowCost();
    if (const auto* character = As<Character>(card)) ShowCharacter(*character);
    if (const auto* weapon = As<Weapon>(card)) ShowWeapon(*weapon);
    if (const auto* skill = As<Skill>(card)) ShowSkill(*skill);
    if (const auto* sigil = As<Sigil>(card)) ShowSigil(*sigil);
}

void CardCanvas::ShowCost() const {
    const int printed = cardRepresented->manaCost;
    const int cost = menuCard ? printed : cardRepresented->GetModifiedManaCost();
    // Less is better here, so the colour goes by the saving.
    ShowStat("ManaImage", printed, cost).SetNumber(cost);
    // Goes by the printed cost: 0 still shows the mark, a negative number hides it.
    Panel().At("ManaImage").SetActive(printed >= 0);
}

void CardCanvas::ShowCharacter(const Character& character) const {
    const int attack = character.initialAttack;
    const int life = character.initialLife;
    ShowStat("AttackImage", menuCard ? attack : character.GetCurrentAttackWithPrevention(), attack);
    if (const auto* hero = As<Hero>(&character)) {
        ShowHeroLife(*hero, menuCard);
        ShowArmour(menuCard ? hero->initialArmour : hero->GetCurrentArmor(), hero->initialArmour);
    } else {
        ShowStat("LifeImage", menuCard ? life : character.GetCurrentLife(), life);
    }
}

void CardCanvas::ShowWeapon(const Weapon& weapon) const {
    const int attack = menuCard ? weapon.initialAttack : weapon.GetCurrentAttack();
    const int durability = menuCard ? weapon.initialDurability : weapon.GetCurrentDurability();
    ShowStat("AttackImage", attack, weapon.initialAttack);
    Label& label = ShowStat("DurabilityImage", durability, weapon.initialDurability);
    // Here 0 already counts as endless, and the star replaces the number just written.
    if (durability < 1) label.SetText(kEndless);
}

void CardCanvas::ShowSkill(const Skill& skill) const {
    const int uses = menuCard ? skill.initialUses : skill.GetUsesRemaining();
    Label& label = ShowStat("UsesImage", uses, skill.initialUses);
    // Unlike durability, 0 uses is a real count and stays "0"; only negative numbers become the
    // star.
    if (uses < 0) label.SetText(kEndless);
    Panel().At("ManaImage").SetActive(skill.activeAbility);
    Panel().At("UsesImage").SetActive(skill.activeAbility);
}

void CardCanvas::ShowSigil(const Sigil& sigil) const {
    const int turns = menuCard ? sigil.initialDuration : sigil.GetTurnsRemaining();
    Label& label = ShowStat("DurationImage", turns, sigil.initialDuration);
    if (turns < 0) label.SetText(kEndless);
    // Two turns left show the mark, while 0 and negative numbers hide it.
    Panel().At("DurationImage").SetActive(turns > 0);
}

}  // namespace tarnwick
