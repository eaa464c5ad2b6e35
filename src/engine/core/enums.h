#pragma once

#include "platform/base/named_enum.h"

namespace tarnwick {

TARNWICK_ENUM(GameState, Menu, Setup, Playing, GameOver)

/// `Roguelike` is the Gauntlet.
TARNWICK_ENUM(GameMode, Campaign, Roguelike, Arena, Puzzle)

/// No hit is of type `Any`; it is for immunities and modifiers that match every type.
TARNWICK_ENUM(DamageType, Piercing, Slashing, Crushing, Acid, Poison, Fire, Cold, Necrotic, Divine,
              Arcane, Electric, Sonic, Any, Psychic)

TARNWICK_ENUM(Race, Humanoid, Elf, Halfling, Goblin, Orc, Undead, Insect, Animal, Illusion,
              Hobgoblin, Ogre, Dragon, Troll, Demon, Spirit, Elemental, Lizardfolk, Construct,
              Vampire, Hydra)

TARNWICK_ENUM(HeroClass, Warrior, Mage, Priest, Rogue, Necromancer, Monk, Ninja)

TARNWICK_ENUM(CardTag, Fire, Ninja, Cold, Acid, Any)

TARNWICK_ENUM(CardType, Any, Spell, Sigil, Weapon, Artifact, Hero, Character, Creature, Equipment,
              Castable, Skill)

TARNWICK_ENUM(WeaponType, General, Sword, Axe, Club, Hammer, Dagger, Staff, Gloves, Bow, Whip,
              ThrowingKnives, Shield)

/// The battle event that an ability reacts to.
TARNWICK_ENUM(TriggerType, None, TurnStartedEvent, TurnEndedEvent, CreatureSummonedEvent,
              CharacterDamagedEvent, CharacterHealedEvent, CardDestroyedEvent, CardDiscardedEvent,
              GameStartedEvent, WeaponEquippedEvent, SigilInscribed, BeforeCharacterAttacks)

/// Whether an immunity or a modifier set to `filter` applies to a hit of type `incoming`.
constexpr bool Covers(DamageType filter, DamageType incoming) {
    return filter == incoming || filter == DamageType::Any;
}

}  // namespace tarnwick
