// The empty places, lights and emblems of the deck builder, the crafting bench and the shops.

import { CRIMSON, darken, LEAD, NIGHT } from '../../toolkit/colour.js';
import { blur } from '../../toolkit/filters.js';
import { trim } from '../../toolkit/gilt.js';
import { glassSubject } from '../../toolkit/glass.js';
import { icon } from '../../toolkit/icons.js';
import { glow, spark } from '../../toolkit/light.js';
import { circleShape, polar, polygon, starShape } from '../../toolkit/shapes.js';
import { group, line, path, times } from '../../toolkit/svg.js';
import { enamel, faintLattice, GILT, innerShade, plateShape, sprite, WHITE } from './materials.js';

const HAIRLINE = '#e6b34f';

/** A place sunk into a night panel, with a faint star where something could lie. */
function hollow(shape, starRadius) {
  const star = [
    path(starShape(0, 0, 4, starRadius, starRadius * 0.3), HAIRLINE),
    line(circleShape(0, 0, starRadius * 0.66), HAIRLINE, 2.5),
  ];
  return [
    path(shape, darken(NIGHT, 0.55), { opacity: 0.75 }),
    faintLattice(shape, 0.07),
    innerShade(shape, 22, LEAD, 0.8),
    line(shape, HAIRLINE, 3, { opacity: 0.55 }),
    group({ opacity: 0.22 }, star),
  ];
}

const HEXAGON = polygon(times(6, (corner) => polar(0, 0, 84, 60 * corner)));
const DECK_BOX = plateShape(112, 100, 12);

const savedDeck = () => [
  enamel(DECK_BOX, CRIMSON),
  trim(DECK_BOX, 6),
  icon('poker-hand', { size: 76 }, GILT, { opacity: 0.35 }),
];

const emptyDeck = () => [hollow(DECK_BOX, 38), trim(DECK_BOX, 5, 'steel')];

function dropGlow() {
  const edge = plateShape(340, 340, 20);
  return [
    path(edge, WHITE, { opacity: 0.1 }),
    line(edge, WHITE, 18, { opacity: 0.8, filter: blur(8, 20) }),
    line(edge, WHITE, 5),
  ];
}

const anvil = () => [
  glow(0, 0, 140, '#ee6a2c', 0.75),
  glassSubject('anvil-impact', { glass: ['steel', 'fire', 'gold'], size: 220 }),
  spark(-92, -84, 14),
  spark(98, -56, 10),
];

export const pictures = [
  sprite('ui/empty-card', [132, 184], () => hollow(plateShape(248, 350, 16), 62)),
  sprite('ui/empty-skill', [90, 90], () => hollow(HEXAGON, 40)),
  sprite('ui/deck-saved', [66, 60], savedDeck),
  sprite('ui/deck-empty', [66, 60], emptyDeck),
  sprite('ui/drop-glow', [200, 200], dropGlow, { border: [44, 44, 44, 44], density: 1.5 }),
  sprite('ui/anvil', [140, 140], anvil),
];
