// Cartouche buttons, round buttons and the gilt emblems that go on them.

import { darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel, blur } from '../../toolkit/filters.js';
import { trim } from '../../toolkit/gilt.js';
import { icon } from '../../toolkit/icons.js';
import { radial } from '../../toolkit/paint.js';
import { circleShape } from '../../toolkit/shapes.js';
import { group, line, outline, path } from '../../toolkit/svg.js';
import {
  enamel,
  GILT,
  halo,
  innerShade,
  leaded,
  MAIN,
  raised,
  SECONDARY,
  sprite,
} from './materials.js';

const BUTTON_COLOURS = { main: MAIN, secondary: SECONDARY, disabled: '#55546f' };
const ROUND = circleShape(0, -1, 45);

const ICON_EMBLEMS = {
  options: 'cog',
  quit: 'exit-door',
  home: 'house',
  surrender: 'flying-flag',
  delete: 'trash-can',
  deck: 'card-draw',
  craft: 'anvil',
  quests: 'scroll-unfurled',
  bag: 'knapsack',
  map: 'treasure-map',
  book: 'open-book',
  experience: 'laurels',
  battle: 'crossed-swords',
  rate: 'round-star',
  community: 'talk',
};

const DRAWN_EMBLEMS = {
  close: 'M0-7L15-22L22-15L7 0L22 15L15 22L0 7L-15 22L-22 15L-7 0L-22-15L-15-22Z',
  back: 'M-27 0L-3-23V-9H23V9H-3V23Z',
  next: 'M27 0L3-23V-9H-23V9H3V23Z',
  plus: 'M-6-23H6V-6H23V6H6V23H-6V6H-23V-6H-6Z',
  minus: 'M-23-6H23V6H-23Z',
};

/** A plate with pointed ends, about the origin. */
function cartouche(halfWidth, halfHeight) {
  const [end, shoulder] = [halfWidth, halfWidth - halfHeight * 0.8];
  const [bendX, bendY] = [halfWidth - halfHeight * 0.55, halfHeight * 0.35];
  return (
    `M${-shoulder} ${-halfHeight}H${shoulder}Q${bendX} ${-bendY} ${end} 0` +
    `Q${bendX} ${bendY} ${shoulder} ${halfHeight}H${-shoulder}` +
    `Q${-bendX} ${bendY} ${-end} 0Q${-bendX} ${-bendY} ${-shoulder} ${-halfHeight}Z`
  );
}

function button(colour, metalName) {
  const shape = cartouche(190, 44);
  return [
    enamel(shape, colour),
    trim(shape, 7.5, metalName),
    line(cartouche(174, 34), '#f3cf74', 1.3, { opacity: 0.55 }),
  ];
}

function buttonGlow() {
  const light = '#ffb050';
  return path(cartouche(190, 44), light, { ...outline(light, 30), filter: blur(12, 70) });
}

function roundButton(colour) {
  const dome = radial([lighten(colour, 0.14), colour, darken(colour, 0.65)], 0.5, 0.3, 0.8);
  return [raised(ROUND, dome, 3), innerShade(ROUND, 14), trim(ROUND, 7)];
}

const emblem = (name, drawing) =>
  sprite(`ui/icon-${name}`, [36, 36], () => group({ filter: bevel(0.7) }, drawing()), {
    density: 3,
  });

export const pictures = [
  ...Object.entries(BUTTON_COLOURS).map(([name, colour]) =>
    sprite(
      `ui/button-${name}`,
      [200, 56],
      () => button(colour, name === 'disabled' ? 'steel' : 'gold'),
      {
        border: [32, 0, 32, 0],
      },
    ),
  ),
  sprite('ui/button-glow', [240, 96], buttonGlow, { border: [52, 0, 52, 0], density: 1 }),
  sprite('ui/round-main', [56, 56], () => roundButton('#9a2038')),
  sprite('ui/round-secondary', [56, 56], () => roundButton('#27356e')),
  sprite('ui/round-glow', [80, 80], () => halo(ROUND, 16), { density: 1.5 }),
  ...Object.entries(ICON_EMBLEMS).map(([name, subject]) =>
    emblem(name, () =>
      icon(subject, { size: 62 }, GILT, { ...outline(LEAD, 22), paintOrder: 'stroke' }),
    ),
  ),
  ...Object.entries(DRAWN_EMBLEMS).map(([name, shape]) =>
    emblem(name, () => leaded(shape, GILT, 1.5)),
  ),
];
