#pragma once

#include <string_view>

#include "platform/base/named_enum.h"

namespace tarnwick {

/// Everything that the tutorial says, so that the content check can ask for each translation.
TARNWICK_ENUM(TutorialText, Welcome, WelcomeBack, NoThanks, YesPlease, LevelUpAClass, AnyClass,
              NewCards, SkillsAndDeck, CardInDeck, MainMap, KeepExploring, Rewards, LevelWaiting,
              ToughFight, BattleIsOn, DrinkPotion, Guards, HealReminder, HealReminderWithSkill,
              EndTurn, CounterAttacks, PlayWeapon, WeaponAttack, WeaponUses, BeatTheGuards,
              HeroCanAttack, WeaponBreaks, ZoomWeapon, FeelsBetter, SkillUsed, Armour, WeaponCost,
              DownNotOut)

/// The text in English, which is also its key in the translations.
std::string_view EnglishOf(TutorialText text);

}  // namespace tarnwick
