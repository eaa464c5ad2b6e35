// An arched window for each of the hero's classes.

import { sprite } from './materials.js';
import { archedWindow } from './modes.js';

const CLASSES = {
  Warrior: ['#a51f35', 'crossed-axes', 'battlefield', 'dusk', ['steel', 'gold', 'blood']],
  Mage: ['#2c55b8', 'pointy-hat', 'library', 'gold', ['royal', 'gold', 'arcane']],
  Priest: ['#b8741f', 'holy-grail', 'temple', 'night', ['gold', 'holy', 'blood']],
  Rogue: ['#2f7a45', 'hood', 'village', 'dawn', ['leaf', 'shadow', 'gold']],
  Necromancer: ['#6a35a8', 'crowned-skull', 'graveyard', 'hex', ['bone', 'gold', 'venom']],
  Monk: ['#c8502a', 'lotus', 'monastery', 'wood', ['rose', 'gold', 'ivory']],
  Ninja: ['#4a5268', 'shuriken', 'rooftops', 'blood', ['steel', 'frost', 'iron']],
};

export const pictures = Object.entries(CLASSES).map(
  ([name, [colour, subject, setting, sky, glass]]) => {
    const recipe = { subject, setting, sky, glass, shift: [0, 10] };
    return sprite(`classes/${name}`, [150, 200], () => archedWindow(name, { colour, recipe }));
  },
);
