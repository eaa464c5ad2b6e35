// Guesses what a subject is made of from its name, for recipes that name no glass.

const WORDS = {
  fire:
    'fire flame flaming flames burning fireball lava magma phoenix meteor comet ' +
    'explosion ember ifrit salamander torch volcano eruption blast flamer',
  frost:
    'ice icicle icicles frost frozen snow snowflake cold iceberg ' +
    'crystal diamond wind tornado whirlwind',
  storm: 'lightning thunder electric bolt',
  venom:
    'poison toxic acid slime snake cobra viper venom goblin orc troll zombie lizard ' +
    'frog toad gecko mantis reptile crocodile croc hydra ogre',
  bone: 'skull skeleton skeletal bone bones ribcage mummy fang fangs tooth tusks scroll',
  ghost: 'ghost spectre haunting spirit soul',
  holy: 'angel holy halo prayer sun sunbeams dove healing star',
  ivory: 'unicorn pegasus swan rabbit sheep goat polar feather wing wings ram',
  shadow:
    'shadow raven crow bat spider reaper ninja hood hooded cloak ' +
    'cowled evil vampire dark cultist assassin',
  blood: 'blood bleeding heart dragon wyvern demon devil daemon imp scorpion crab rose banner',
  water: 'water wave drop splash fish whale shark dolphin',
  sea: 'sea kraken octopus squid serpent turtle tortoise mermaid tentacle tentacles scarab beetle',
  leaf: 'leaf tree oak vine vines thorn thorny sprout plant flower herbs forest',
  wolf: 'wolf werewolf direwolf hound rat elephant rhinoceros',
  amber: 'fox tiger squirrel butterfly feline cat',
  fur:
    'bear boar deer stag horse bull minotaur owl eagle hawk falcon monkey ' +
    'gorilla bison centaur mammoth paw claw claws',
  stone: 'stone rock golem tower castle gargoyle wall tombstone',
  gold:
    'lion griffin crown ring coin coins gold chalice grail key bell lantern hourglass ' +
    'scales harp lyre necklace pendant amulet bee wasp ankh',
  steel:
    'sword swords broadsword blade axe dagger daggers knife spear helm helmet armor ' +
    'shield knight mace hammer warhammer halberd katana shuriken gauntlet ' +
    'breastplate scythe anvil trident flail',
  wood:
    'bow crossbow arrow arrows staff club wooden barrel totem ' +
    'chest boot boots catapult leather',
  arcane: 'magic wizard witch warlock spell portal orb rune potion book wand vortex eye',
  skin: 'hand fist punch biceps kick',
};

/** The glaze that a subject's name suggests, if any does. Earlier rows of the table win. */
export function guessGlaze(subject) {
  const words = subject.split('-');
  const suits = (glaze) => WORDS[glaze].split(' ').some((word) => words.includes(word));
  return Object.keys(WORDS).find(suits);
}
