/*
 * Declares the rules' classes by name, so that headers can hold pointers to them without their
 * definitions.
 */
#pragma once

namespace tarnwick {

class Ability;
class AIControl;
class BattleDefinition;
class Card;
class CardEffect;
class Castable;
class Character;
class Creature;
class Fields;
class GameControl;
class Hero;
class Player;
class PreconDeck;
class Sigil;
class Skill;
class Weapon;

}  // namespace tarnwick
