// What the game puts on the campaign's and the Gauntlet's maps: medallions, pins and the figure.

import { CREAM, darken, GOLD, LAMPLIGHT, LEAD, lighten } from '../../toolkit/colour.js';
import { gem, trim } from '../../toolkit/gilt.js';
import { glassSubject } from '../../toolkit/glass.js';
import { lantern } from '../../toolkit/lantern.js';
import { glow, spark } from '../../toolkit/light.js';
import { linear, metal, radial } from '../../toolkit/paint.js';
import { roseWindow } from '../../toolkit/scenery.js';
import { circleShape, polar, starShape } from '../../toolkit/shapes.js';
import { circle, line, outline, path, place, times } from '../../toolkit/svg.js';
import { raised, sprite } from '../interface/materials.js';
import { Brush, oval, TIMBER } from './models/brush.js';

const PIN = 'M0 68C-10 48-44 30-44-20A44 44 0 0 1 44-20C44 30 10 48 0 68Z';

const emblem =
  (subject, ...glass) =>
  () =>
    glassSubject(subject, { size: 56, glass, lead: 30 });

const stroked = (d, colour) => () => [line(d, LEAD, 15), line(d, colour, 9)];
const QUERY = stroked('M-13-11C-13-28 14-28 14-12C14-2 0-2 0 8M0 23v.1', '#ffe98a');
const TICK = stroked('M-17 1L-5 14L18-14', '#9af0a0');

/** A round window in a metal rim, 80 points across; a `rayed` one is set in a star. */
function medallion(random, { colour, metalName = 'gold', rayed, subject }) {
  const disc = circleShape(0, 0, 37);
  return [
    rayed && path(starShape(0, 0, 12, 47, 36), metal(metalName), outline(LEAD, 2)),
    raised(disc, radial([lighten(colour, 0.45), colour, darken(colour, 0.5)]), 2.5),
    roseWindow(random, {
      x: 0,
      y: 0,
      radius: 17,
      colour: CREAM,
      panes: 12,
      rings: 2,
      strength: 0.5,
    }),
    trim(disc, 5, metalName),
    subject(),
  ];
}

const MEDALLIONS = {
  'maps/encounter-main': {
    size: 64,
    colour: '#b8283c',
    rayed: true,
    subject: emblem('crossed-swords', 'steel', 'gold'),
  },
  'maps/encounter-side': {
    size: 64,
    colour: '#27459a',
    metalName: 'steel',
    subject: emblem('crossed-swords', 'gold', 'steel'),
  },
  'maps/encounter-done': { colour: '#4a5268', metalName: 'steel', subject: TICK },
  'maps/shop': { colour: '#2f7a45', subject: emblem('two-coins', 'gold', 'gold') },
  'maps/job-board': { colour: '#6a35a8', subject: emblem('scroll-unfurled', 'bone', 'sand') },
  'maps/crafting': { colour: '#c8502a', subject: emblem('anvil', 'steel', 'iron') },
  'maps/exit': { colour: '#1f7f86', subject: emblem('direction-signs', 'sand', 'gold') },
  'gauntlet/point-unknown': { colour: '#6a35a8', subject: QUERY },
  'gauntlet/point-shop': { colour: '#2f7a45', subject: emblem('two-coins', 'gold', 'gold') },
  'gauntlet/point-loot': { colour: '#1f8f9c', subject: emblem('locked-chest', 'gold', 'wood') },
  'gauntlet/point-campsite': { colour: '#1d2466', subject: emblem('campfire', 'fire', 'wood') },
  'gauntlet/point-easy': {
    colour: '#b8642a',
    metalName: 'steel',
    subject: emblem('broadsword', 'steel', 'gold'),
  },
  'gauntlet/point-medium': {
    colour: '#b8283c',
    rayed: true,
    subject: emblem('crossed-swords', 'steel', 'gold'),
  },
  'gauntlet/point-boss': {
    colour: '#7a1230',
    rayed: true,
    density: 7,
    subject: emblem('crowned-skull', 'bone', 'gold'),
  },
};

const pin = () => [
  glow(0, 67, 26, LEAD, 0.9, 8),
  raised(PIN, linear(['#e8404a', '#8a1428']), 3),
  trim(PIN, 4.5),
  circle(0, -20, 33, radial(['#3f5cd4', '#1d2456'])),
  lantern(0, -21, 52),
  trim(circleShape(0, -20, 33), 3),
  gem(0, 34, 4.5, '#3fc6d9'),
];

const placeRing = () => [
  circle(
    0,
    0,
    112,
    radial([
      [LAMPLIGHT, 0, 0.62],
      ['#ffd970', 0.75, 0.85],
      [LAMPLIGHT, 0, 1],
    ]),
  ),
  line(circleShape(0, 0, 95), '#7a4a26', 5.5),
  line(circleShape(0, 0, 95), '#ffe9a0', 3),
  times(8, (index) => spark(...polar(0, 0, 95, index * 45), index % 2 ? 9 : 15)),
];

/** The lantern-bearer, with the big hood and short stride of a playing piece. */
function figure(random) {
  const brush = new Brush(random);
  const cloak = '#d0304a';
  return place(
    { x: -1, y: 26 },
    glow(0, 0, 22, LEAD, 0.9, 6),
    brush.face('M-7-9h5v6l3 3h-8ZM2-9h5v6l4 3H2Z', TIMBER),
    brush.beam('M14 0V-46q0-6 4-6t3 4', '#a06a3c', 1.8),
    brush.rounded('M-7-32Q-11-17-20-8Q-10-4-4-7Q4-4 10-7Q11-20 7-32Z', cloak),
    brush.stroke('M-18-9Q-10-6-4-8.5Q4-6 9-8.5', GOLD, 1.2),
    brush.stroke('M-5-26Q-6-17-10-11M1-24V-11', darken(cloak, 0.5), 1),
    brush.face('M2-30q5 4 11 3v6q-8 2-13-3Z', cloak),
    brush.face(oval(14, -24, 2.6, 2.8), '#eeb088'),
    brush.rounded('M-17-39Q-10-42-7-47C0-54 11-48 10-38Q10-29 0-30Q-9-30-9-36Z', cloak),
    brush.patch(oval(4, -39, 5.4, 6.4), LEAD),
    brush.patch(oval(5, -38, 4, 4.8), '#ffd0a0'),
    brush.patch(oval(4, -39, 0.7, 1.1) + oval(7.4, -39, 0.7, 1.1), LEAD),
    glow(21, -38, 8, LAMPLIGHT, 1, 16),
    place(
      { x: 21, y: -48, scale: 0.85 },
      brush.opening('M-4.6 6H4.6L3.4 16H-3.4Z'),
      brush.face('M-6.5 6.5L0 1L6.5 6.5ZM-4 16h8v1.5h-8Z', GOLD),
    ),
  );
}

export const pictures = [
  ...Object.entries(MEDALLIONS).map(([name, { size = 48, density = 3, ...look }]) =>
    sprite(name, [size, size], (random) => medallion(random, look), { scale: size / 96, density }),
  ),
  sprite('maps/pin', [56, 76], pin),
  sprite('gauntlet/hero', [42, 57], pin, { scale: 0.375, density: 3 }),
  sprite('maps/place', [112, 112], placeRing),
  sprite('maps/figure', [56, 64], figure, { scale: 1, density: 3 }),
];
