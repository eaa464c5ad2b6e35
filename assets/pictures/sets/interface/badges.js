// The badges behind a card's numbers, and the large gem that shows a player's mana.

import { darken, LEAD, lighten } from '../../toolkit/colour.js';
import { blur } from '../../toolkit/filters.js';
import { trim } from '../../toolkit/gilt.js';
import { glow, spark } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { circleShape, polar, polygon, starShape } from '../../toolkit/shapes.js';
import { circle, clip, path, times } from '../../toolkit/svg.js';
import { raised, sprite, WHITE } from './materials.js';

export const SHIELD_SHAPE = 'M0-27Q12-20 24-21C26 6 17 20 0 29C-17 20-26 6-24-21Q-12-20 0-27Z';
const HEART_SHAPE = 'M0 30C-15 19-28 8-28-8C-28-25-8-29 0-19C8-29 28-25 28-8C28 8 15 19 0 30Z';
const HOURGLASS_SHAPE = 'M-22-25H22Q25-6 18 0Q25 6 22 25H-22Q-25 6-18 0Q-25-6-22-25Z';

/** The six bevels of a hexagonal gem, lit from the upper left. */
function facets(radius) {
  const corner = (index, share) => polar(0, 0, radius * share, index * 60 - 90);
  const light = [0.3, -0.2, -0.45, -0.25, 0.35, 0.6];
  return times(6, (side) => {
    const d = polygon([
      corner(side, 1),
      corner(side + 1, 1),
      corner(side + 1, 0.62),
      corner(side, 0.62),
    ]);
    return path(d, light[side] > 0 ? '#cff4ff' : LEAD, { opacity: Math.abs(light[side]) });
  });
}

// `well` darkens the middle, so that red and green digits stay readable on a warm colour.
const BADGES = {
  mana: { shape: starShape(0, 0, 3, 29, 29), colour: '#2478e0', well: 0.2, cut: facets(28) },
  attack: { shape: starShape(0, 0, 8, 31, 24.5), colour: '#d98a1e', well: 0.36 },
  life: { shape: HEART_SHAPE, colour: '#d92b3c', well: 0.92 },
  armour: { shape: SHIELD_SHAPE, colour: '#62789a', well: 0.25, metalName: 'steel' },
  durability: {
    shape: starShape(0, 0, 2, 31, 31),
    colour: '#3f8590',
    well: 0.25,
    metalName: 'steel',
  },
  uses: { shape: circleShape(0, 0, 25), colour: '#27897a', well: 0.25 },
  duration: { shape: HOURGLASS_SHAPE, colour: '#7d43b8', well: 0.2 },
};

function badge({ shape, colour, well, cut, metalName }) {
  const gloss = [
    [WHITE, 0.3, 0],
    [WHITE, 0, 0.4],
  ];
  return [
    raised(
      shape,
      radial([lighten(colour, 0.35), colour, darken(colour, 0.5)], 0.4, 0.25, 0.85),
      1.5,
    ),
    cut,
    path(shape, linear(gloss)),
    clip(shape, circle(0, 0, 17, darken(colour, 0.9), { opacity: well, filter: blur(3.5) })),
    trim(shape, 3.2, metalName),
  ];
}

function manaGem() {
  const shape = starShape(0, 0, 3, 64, 64);
  return [
    glow(0, 0, 96, '#3fa8ff', 1),
    raised(shape, radial(['#5fc0ff', '#2066d0', '#14286e'], 0.45, 0.35, 0.7)),
    facets(63),
    trim(shape, 5.5),
    spark(-28, -40, 14),
  ];
}

export const pictures = [
  ...Object.entries(BADGES).map(([name, design]) =>
    sprite(`badges/${name}`, [24, 24], () => badge(design), { scale: 1 / 3, density: 7 }),
  ),
  sprite('pieces/mana-gem', [120, 120], manaGem, { scale: 0.62 }),
];
