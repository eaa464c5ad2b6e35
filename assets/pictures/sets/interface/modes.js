// The four arched windows from which a player chooses how to play.

import { drawRecipe } from '../../cards/picture.js';
import { darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel } from '../../toolkit/filters.js';
import { gem, ribbon, trim, vine } from '../../toolkit/gilt.js';
import { linear } from '../../toolkit/paint.js';
import { clip, group, mirrored, place } from '../../toolkit/svg.js';
import { faintLattice, halo, innerShade, raised, sprite } from './materials.js';

const ARCH = 'M-134 186V-66C-134-140-56-146 0-184C56-146 134-140 134-66V186Z';
const OPENING = 'M-117 124V-62C-117-126-48-130 0-163C48-130 117-126 117-62V124Z';
const PICTURE_SIDE = 290;

const MODES = {
  campaign: {
    colour: '#2f7a45',
    recipe: {
      subject: 'mounted-knight',
      setting: 'castle',
      sky: 'dusk',
      glass: ['ivory', 'gold', 'blood'],
      scale: 1.04,
      shift: [0, 14],
    },
  },
  arena: {
    colour: '#a51f35',
    recipe: {
      subject: 'spartan-helmet',
      setting: 'battlefield',
      sky: 'night',
      glass: ['blood', 'gold', 'gold'],
      accent: 'rays',
      shift: [0, 10],
    },
  },
  puzzles: {
    colour: '#2c55b8',
    recipe: {
      subject: 'chess-knight',
      setting: 'library',
      sky: 'deep',
      glass: ['gold', 'blood'],
      accent: 'runes',
      scale: 0.95,
      shift: [0, 14],
    },
  },
  gauntlet: {
    colour: '#6a35a8',
    recipe: {
      subject: 'mailed-fist',
      setting: 'volcano',
      sky: 'ember',
      glass: ['steel', 'gold', 'iron'],
      accent: 'embers',
      rotate: -28,
      scale: 0.92,
      shift: [0, 12],
    },
  },
};

/** A picture in a pointed arch, over a ribbon for its name. */
export function archedWindow(name, { colour, recipe }) {
  const picture = place({ x: -PICTURE_SIDE / 2, y: -165 }, drawRecipe(name, recipe, PICTURE_SIDE));
  return [
    raised(ARCH, linear([lighten(colour, 0.1), colour, darken(colour, 0.5)], 0.4, 1), 4),
    faintLattice(ARCH, 0.25),
    innerShade(ARCH, 12),
    clip(OPENING, picture),
    innerShade(OPENING, 14, LEAD, 0.6),
    trim(OPENING, 4.5),
    trim(ARCH, 6.5),
    mirrored(0, group({ filter: bevel(0.6) }, vine({ x: 12, y: 169, scale: 0.7, rotate: -2 }))),
    gem(0, 168, 6, lighten(colour, 0.2)),
    ribbon(0, 126, 246, 52, colour),
    gem(0, -176, 9, lighten(colour, 0.2)),
  ];
}

export const pictures = [
  ...Object.entries(MODES).map(([name, mode]) =>
    sprite(`modes/${name}`, [150, 200], () => archedWindow(name, mode), { density: 3.6 }),
  ),
  sprite('modes/glow', [180, 230], () => halo(ARCH, 20), { density: 1.5 }),
];
