// The card backs, each a rose window, and the deck that is a stack of them.

import { CREAM, darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel } from '../../toolkit/filters.js';
import { trim } from '../../toolkit/gilt.js';
import { icon } from '../../toolkit/icons.js';
import { lantern } from '../../toolkit/lantern.js';
import { glow } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { roseWindow } from '../../toolkit/scenery.js';
import { circleShape, roundedShape, starShape } from '../../toolkit/shapes.js';
import { circle, clip, group, outline, path, place, times } from '../../toolkit/svg.js';
import { cardGlow, cardSprite } from './card-sheet.js';
import {
  cornerVines,
  faintLattice,
  GILT,
  innerShade,
  plateShape,
  quartered,
  raised,
  sprite,
} from './materials.js';

const EDGE = roundedShape(-150, -210, 300, 420, 20);
const FIELD = plateShape(260, 380, 16);

const PETALS = {
  arched: 'M-9-52L-18-84Q-14-98 0-105Q14-98 18-84L9-52Z',
  flame: 'M-10-52Q-30-78-2-106Q2-90 16-82Q24-66 10-52Z',
  leaf: 'M0-50Q-42-76 0-106Q42-76 0-50Z',
  crystal: 'M0-50L-16-82L0-106L16-82Z',
};

const emblemOf = (subject) => () =>
  group(
    { filter: bevel(0.8) },
    icon(subject, { size: 78 }, GILT, { ...outline(LEAD, 24), paintOrder: 'stroke' }),
  );

const BACKS = [
  {
    cloth: '#33469c',
    metalName: 'gold',
    petal: PETALS.arched,
    petals: 16,
    glass: ['#e8603a', '#3fa8d8'],
    heart: '#a8402a',
    emblem: () => lantern(0, 0, 84),
  },
  {
    cloth: '#a8243c',
    metalName: 'gold',
    petal: PETALS.flame,
    petals: 14,
    glass: ['#ffb02e', '#e8502a'],
    heart: '#6a1c50',
    emblem: emblemOf('heraldic-sun'),
  },
  {
    cloth: '#1f7a56',
    metalName: 'copper',
    petal: PETALS.leaf,
    petals: 12,
    glass: ['#8fc84a', '#e8a03a'],
    heart: '#1f6a50',
    emblem: emblemOf('oak-leaf'),
  },
  {
    cloth: '#6535a8',
    metalName: 'steel',
    petal: PETALS.crystal,
    petals: 16,
    glass: ['#6fd0f0', '#d870d8'],
    heart: '#2c3a98',
    emblem: emblemOf('moon'),
  },
];

function rosette({ cloth, metalName, petal, petals, glass, heart, emblem }) {
  const pane = (index) => {
    const colour = glass[index % glass.length];
    return place(
      { rotate: (index * 360) / petals },
      path(
        petal,
        linear([lighten(colour, 0.5), colour, darken(colour, 0.3)]),
        outline(metal(metalName), 2),
      ),
      circle(0, -80, 4.5, CREAM, outline(LEAD, 1.6)),
    );
  };
  return [
    path(starShape(0, 0, 2, 172, 40), metal(metalName), { filter: bevel() }),
    circle(0, 0, 108, darken(cloth, 0.8)),
    times(petals, pane),
    trim(circleShape(0, 0, 108), 6, metalName),
    circle(0, 0, 56, radial([lighten(heart, 0.5), heart, darken(heart, 0.6)])),
    trim(circleShape(0, 0, 56), 5, metalName),
    emblem(),
  ];
}

/** A card back about the origin. */
function back(random, design) {
  const { cloth, metalName, glass } = design;
  const light = lighten(glass[1], 0.2);
  return [
    raised(EDGE, radial([cloth, darken(cloth, 0.72)], 0.5, 0.5, 0.72), 5),
    faintLattice(EDGE, 0.2),
    clip(
      FIELD,
      roseWindow(random, { x: 0, y: 0, radius: 100, colour: light, rings: 3, strength: 0.55 }),
      glow(0, 0, 200, cloth, 0.6),
    ),
    innerShade(FIELD, 14),
    trim(FIELD, 2.5, metalName),
    quartered(place({ x: -118, y: -178 }, cornerVines(0.7, metalName))),
    rosette(design),
    trim(EDGE, 6, metalName),
  ];
}

function deck(random) {
  const cardBelow = (depth) =>
    place({ x: depth * 9, y: depth * 11 }, raised(EDGE, '#1b1c4c', 6), trim(EDGE, 7));
  const counter = 'M-128 195a128 86 0 1 1 256 0a128 86 0 1 1-256 0Z';
  return place(
    { x: -14, y: -38 },
    [3, 2, 1].map(cardBelow),
    back(random, BACKS[0]),
    place(
      { x: 14 },
      raised(counter, radial(['#27356e', '#120f30'], 0.5, 0.3, 0.8), 8),
      trim(counter, 13),
    ),
  );
}

export const pictures = [
  ...BACKS.map((design, index) =>
    cardSprite(`frames/back-${index}`, (random) => place({ x: 150, y: 210 }, back(random, design))),
  ),
  cardGlow('frames/glow', roundedShape(0, 4, 300, 416, 30)),
  sprite('pieces/deck', [60, 88], deck, { scale: 0.155, density: 3 }),
];
