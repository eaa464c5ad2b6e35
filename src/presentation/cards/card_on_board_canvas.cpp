/*
 * Draws the piece that stands for a card on the board. Rendering binds the card, picks a panel by
 * its kind, and then fills in the art, the numbers for that kind and the marks for active effects.
 * The panel must be shown before anything is filled in, because the later steps find their parts
 * inside it. With displayOnly set, heroes, skills and sigils show printed values in place of
 * current ones.
 */
#include "presentation/cards/card_on_board_canvas.h"

#include "engine/battle/game_control.h"
#include "engine/battle/player.h"
#include "engine/cards/markers.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"
#include "platform/screens/template.h"
#include "platform/screens/theme.h"
#include "platform/text/label.h"

namespace tarnwick {
namespace {

/// What a skill's uses or a sigil's turns are when they never run out.
constexpr int kNeverRunsOut = -1;
/// Stands for a number that never runs out.
constexpr const char* kEndless = "*";

}  // namespace

void CardOnBoardCanvas::Describe(Fields& fields) {
    fields.Required("heroPanel", _heroPanel);
    fields.Required("creaturePanel", _creaturePanel);
    fields.Required("weaponPanel", _weaponPanel);
    fields.Required("skillPanel", _skillPanel);
    fields.Required("sigilPanel", _sigilPanel);
    fields.Required("meleeAttackPrefab", _meleeAttackPrefab);
    fields.Required("rangedAttackPrefab", _rangedAttackPrefab);
    fields.Required("damagePrefab", _damagePrefab);
    fields.Required("damageIndicatorPrefab", _damageIndicatorPrefab);
    fields.Required("healingIndicatorPrefab", _healingIndicatorPrefab);
}

void CardOnBoardCanvas::RenderCard(Card& card) {
    Represent(card);
    Render();
}

void CardOnBoardCanvas::RenderMenuCard(Card& card) {
    // Set before drawing, because the render reads it to choose between printed and current
    // values.
    displayOnly = true;
    RenderCard(card);
}

const Template* CardOnBoardCanvas::Layout() const {
    switch (cardRepresented->Kind()) {
        case CardType::Hero: return _heroPanel;
        case CardType::Creature: return _creaturePanel;
        case CardType::Weapon: return _weaponPanel;
        case CardType::Skill: return _skillPanel;
        case CardType::Sigil: return _sigilPanel;
        // Kinds such as spells have no piece. Render then returns early and leaves the view as it
        // was, where the full card face would fall back to a spell panel.
        default: return nullptr;
    }
}

void CardOnBoardCanvas::Render() {
    const Template* layout = Layout();
    if (!layout) return;
    ShowPanel(*layout);
    ShowArt();
    const Card* card = &*cardRepresented;
    if (const auto* character = As<Character>(card)) ShowCharacter(*character);
    if (const auto* weapon = As<Weapon>(card)) ShowWeapon(*weapon);
    if (const auto* skill = As<Skill>(card)) ShowSkill(*skill);
    if (const auto* sigil = As<Sigil>(card)) ShowSigil(*sigil);
    ShowEffectsIndicator();
}

void CardOnBoardCanvas::ShowCharacter(const Character& character) const {
    const auto* hero = As<Hero>(&character);
    const int printed = character.initialAttack;
    ShowStat("AttackImage",
             hero && displayOnly ? printed : character.GetCurrentAttackWithPrevention(), printed);
    if (hero) {
        ShowHeroLife(*hero, displayOnly);
        const int armour = hero->initialArmour;
        ShowArmour(displayOnly ? armour : hero->GetCurrentArmor(), armour);
    } else {
        ShowStat("LifeImage", character.GetCurrentLife(), character.initialLife);
        GameObject& guard = Panel().At("GuardImage");
        guard.SetActive(character.HasEffect<Guard>());
        // The guard mark must be switched before this line, as its state picks the outline: a
        // creature with Guard takes the shape of the mark, any other that of the whole panel.
        TakeShapeOf(guard.IsActive() ? guard : Panel());
    }
    // These four marks are set for heroes and creatures alike, so both panels must contain objects
    // with these names.
    Panel().At("FlyingImage").SetActive(character.HasEffect<Flying>());
    Panel().At("ShieldImage").SetActive(character.HasEffect<Shield>());
    Panel().At("StunnedImage").SetActive(character.HasEffect<PreventAttack>());
    Panel().At("UnattackableImage").SetActive(character.HasEffect<Unattackable>());
}

void CardOnBoardCanvas::ShowWeapon(const Weapon& weapon) const {
    ShowStat("AttackImage", weapon.GetCurrentAttack(), weapon.initialAttack);
    ShowStat("DurabilityImage", weapon.GetCurrentDurability(), weapon.initialDurability);
    // At 0 or below the mark is hidden, whereas the full card face shows a star for the same
    // value.
    Panel().At("DurabilityImage").SetActive(weapon.GetCurrentDurability() > 0);
}

void CardOnBoardCanvas::ShowSkill(const Skill& skill) const {
    const int uses = displayOnly ? skill.initialUses : skill.GetUsesRemaining();
    const int cost = displayOnly ? skill.manaCost : skill.GetModifiedManaCost();
    Label& usesText = ShowStat("UsesImage", uses, skill.initialUses);
    if (uses < 0) usesText.SetText(kEndless);
    // The cost is compared with itself, so a skill made cheaper or dearer shows its new number
    // without being set off as changed.
    ShowStat("ManaImage", cost, cost);
    // An active skill with 0 uses left still shows its count; one with endless uses, or without an
    // active ability, shows none.
    Panel().At("UsesImage").SetActive(skill.activeAbility && uses != kNeverRunsOut);
    Panel().At("ManaImage").SetActive(skill.activeAbility);
}

void CardOnBoardCanvas::ShowSigil(const Sigil& sigil) const {
    const int turns = displayOnly ? sigil.initialDuration : sigil.GetTurnsRemaining();
    // A sigil that has run out keeps the last number that it showed.
    if (turns > 0) ShowStat("DurationImage", turns, sigil.initialDuration);
    // Hides the mark only for endless sigils. When a count goes from 1 to 0, the line above is
    // skipped and the mark stays visible, still reading 1.
    Panel().At("DurationImage").SetActive(turns != kNeverRunsOut);
}

void CardOnBoardCanvas::ShowEffectsIndicator() const {
    const bool harmed = !cardRepresented->GetNegativeEffects().empty();
    const bool helped = !cardRepresented->GetPositiveEffects().empty();
    GameObject& indicator = Panel().At("EffectsIndicator");
    indicator.SetActive(harmed || helped);
    indicator.Get<Image>("Symbol").color =
        GetScene().Service<Theme>().ColorOf(harmed ? "red" : "green");
    indicator.At("Mixed").SetActive(harmed && helped);
}

void CardOnBoardCanvas::OnPointerClick(const PointerEvent& /*event*/) {
    if (!cardRepresented) return;
    // In a battle the event carries the card but no view; a piece that is only on display also
    // passes itself along.
    Publish(PlayerClickedOnCardEvent{.card = &*cardRepresented,
                                     .cardOnBoardCanvas = displayOnly ? this : nullptr});
}

}  // namespace tarnwick
