/*
 * Keeps three switches, for weapons, for skills and for all other cards, and shows their state on
 * three button images. An operation flips one switch, redraws the buttons and then runs
 * `onChange`, whose receiver can ask `Passing` for the cards that are still let through.
 */
#include "meta/shared/card_filters.h"

#include "engine/cards/skill.h"
#include "engine/cards/weapon.h"
#include "platform/graphics/image.h"
#include "platform/screens/screen_fields.h"

namespace tarnwick {

void CardFilters::Describe(Fields& fields) {
    fields.Required("weaponButtonImage", _weaponButtonImage);
    fields.Required("skillButtonImage", _skillButtonImage);
    fields.Required("otherButtonImage", _otherButtonImage);
    fields("onChange", onChange);
}

void CardFilters::Offer(Operations& operations) {
    operations("ToggleWeaponFilter", [this] { Toggle(showWeapons); });
    operations("ToggleSkillFilter", [this] { Toggle(showSkills); });
    operations("ToggleOtherFilter", [this] { Toggle(showOtherCards); });
}

bool CardFilters::Passes(const Card& card) const {
    // Weapons are tested first, so each card answers to exactly one switch.
    if (Is<Weapon>(&card)) return showWeapons;
    return Is<Skill>(&card) ? showSkills : showOtherCards;
}

std::vector<Card*> CardFilters::Passing(const std::vector<Card*>& cards) const {
    return Filtered(cards, [this](const Card* card) { return Passes(*card); });
}

// Unlike `Toggle`, this does not run `onChange`, so a caller must refresh its own list.
void CardFilters::ShowAll() {
    showWeapons = showSkills = showOtherCards = true;
    DrawButtons();
}

// `filter` refers to one of the three members, so `DrawButtons` already sees the new state.
void CardFilters::Toggle(bool& filter) {
    filter = !filter;
    DrawButtons();
    if (onChange) onChange();
}

void CardFilters::DrawButtons() {
    // A switch that is off makes its image fully transparent; the other colour channels stay as
    // they are.
    _weaponButtonImage->color.a = showWeapons ? 1 : 0;
    _skillButtonImage->color.a = showSkills ? 1 : 0;
    _otherButtonImage->color.a = showOtherCards ? 1 : 0;
}

}  // namespace tarnwick
