// A vault of tombs around a circle of glowing runes.

import { darken, LEAD, lighten } from '../../toolkit/colour.js';
import { bevel, blur } from '../../toolkit/filters.js';
import { icon } from '../../toolkit/icons.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { polar, polygon } from '../../toolkit/shapes.js';
import {
  circle,
  ellipse,
  group,
  line,
  mirrored,
  outline,
  path,
  place,
  rect,
  times,
} from '../../toolkit/svg.js';
import { cracks, shadeOf, slabRows, stone, weathered, wornShape } from './paving.js';
import { boulder, leafScatter } from './plants.js';
import { candle, drum, footShadow, INKED, runeCircle } from './props.js';
import {
  anywhere,
  beyond,
  board,
  EVERYWHERE,
  ground,
  inQuarters,
  lightShafts,
  midline,
  onOval,
} from './stage.js';

const GHOST_LIGHT = '#5dffb0';
const BONE = '#d8d0b4';
const TOMB_STONE = '#5c5c80';

function floor(random) {
  const flagstone = (corners) => {
    const settled = corners.map(([x, y]) => [x + random.spread(1.6), y + random.spread(1.6)]);
    return stone(
      wornShape(settled, 0.06),
      shadeOf(random, ['#38345a', '#30385a', '#3c3050', '#2e3c52'], 0.35),
    );
  };
  return [
    weathered(0.48, ground('#0e0a1c'), slabRows(random, EVERYWHERE, 12, [100, 180]).map(flagstone)),
    cracks(
      random,
      times(70, () => anywhere(random)),
    ),
    times(26, () => leafScatter(random, beyond(random, 350), ['#1c4440', '#2a5c4c'], 9)),
  ];
}

function summoningCircle(random) {
  const star = polygon(times(7, (index) => onOval(290, (index * 3 * 360) / 7 - 90)));
  const marks = [
    runeCircle(random, 310, GHOST_LIGHT),
    line(star, GHOST_LIGHT, 2, { opacity: 0.3 }),
  ];
  return [
    glow(0, 0, 620, '#2ac890', 0.2, 420),
    group({ filter: blur(7, 6) }, marks),
    group({ opacity: 0.55 }, marks),
  ];
}

function sarcophagus(placement, emblem) {
  const lid = 'M-30-104H30L52-52L34 104H-34L-52-52Z';
  return place(
    placement,
    glow(10, 30, 130, '#08040f', 1, 200),
    path(
      'M-52-52V-26L-34 130H34L52-26V-52Z',
      linear([darken(TOMB_STONE, 0.35), darken(TOMB_STONE, 0.7)], 1, 0),
      INKED,
    ),
    line('M-34 112H34', GHOST_LIGHT, 2.5),
    glow(0, 114, 70, GHOST_LIGHT, 0.6, 26),
    path(
      lid,
      linear([lighten(TOMB_STONE, 0.25), TOMB_STONE, darken(TOMB_STONE, 0.25)], 0.8, 1),
      outline(LEAD, 2.6),
    ),
    place({ scale: 0.84 }, path(lid, darken(TOMB_STONE, 0.25), outline('#c8a860', 2))),
    group(
      { filter: bevel(0.9) },
      icon(emblem, { y: -48, size: 50 }, '#b0acc4'),
      path('M-3-14H3V2H16V8H5V64L0 78L-5 64V8H-16V2H-3Z', '#b0acc4'),
    ),
  );
}

const pillar = ([x, y]) =>
  place(
    { x, y },
    glow(0, -60, 240, GHOST_LIGHT, 0.3, 190),
    footShadow(48),
    drum(44, 14, TOMB_STONE),
    place(
      { y: -14 },
      drum(30, 62, TOMB_STONE),
      line('M-20-48V9M-7-45V13M7-45V13M20-48V9', LEAD, 1.6, { opacity: 0.5 }),
    ),
    place({ y: -74 }, drum(40, 12, TOMB_STONE), ellipse(0, -12, 28, 12, '#0c3a34', INKED)),
    glow(0, -112, 90, GHOST_LIGHT, 0.85),
    [1, 0.68, 0.38].map((scale, layer) =>
      place(
        { y: -82, scale },
        path(
          'M0 0C-30 0-26-26-14-38Q-12-28-7-30C-12-48 0-56 8-72C6-52 24-46 24-22Q22 0 0 0Z',
          lighten('#2ad898', layer * 0.45),
        ),
      ),
    ),
  );

const skull = ([x, y, rotate]) =>
  place(
    { x, y, rotate },
    footShadow(15, 14),
    path(
      'M-9 17V10C-24 4-19-19 0-19S24 4 9 10V17Z',
      linear([lighten(BONE, 0.4), darken(BONE, 0.35)], 0.6, 1),
      INKED,
    ),
    mirrored(
      0,
      ellipse(7, -1, 4.6, 5.2, LEAD),
      circle(7, 0, 1.5, GHOST_LIGHT),
      line('M3 12v5', LEAD, 1.2),
    ),
    path('M0 4L2.5 9H-2.5Z', LEAD),
  );

const bone = (random, [x, y]) =>
  place(
    { x, y, rotate: random.between(0, 180), scale: random.between(0.7, 1.1) },
    path(
      'M-14-2.5H14a4.5 4.5 0 1 1 6 2.5a4.5 4.5 0 1 1-6 2.5H-14a4.5 4.5 0 1 1-6-2.5a4.5 4.5 0 1 1 6-2.5Z',
      darken(BONE, 0.25),
      outline(LEAD, 1.5),
    ),
  );

/** The wall on the right, with a niche of skulls in each bay. */
function wall(random) {
  const niche = (y) =>
    place(
      { x: 962, y },
      path(
        'M-50 62V-14Q-50-56 0-80Q50-56 50-14V62Z',
        linear(['#08040f', '#143a38']),
        outline(LEAD, 20),
      ),
      line('M-50 62V-14Q-50-56 0-80Q50-56 50-14V62Z', '#6a6890', 14),
      [
        [-21, 36, -8],
        [21, 36, 8],
        [0, 6, 0],
      ].map(skull),
    );
  return [
    rect(
      780,
      -470,
      90,
      940,
      linear(
        [
          [LEAD, 0],
          [LEAD, 0.9],
        ],
        1,
        0,
      ),
    ),
    rect(860, -470, 210, 940, LEAD),
    slabRows(random, [860, -470, 210, 940], 22, [60, 100]).map((corners) =>
      stone(wornShape(corners, 0.1), shadeOf(random, ['#4c4870', '#444a6c'], 0.4)),
    ),
    [-270, 0, 270].map(niche),
  ];
}

/** A web that hangs from the top of the right wall. */
function cobweb() {
  const at = (radius, spoke) => polar(862, -455, radius, 90 + spoke * 15);
  const spokes = times(7, (spoke) => `M${at(0, spoke)}L${at(330, spoke)}`);
  const rounds = times(8, (round) => {
    const radius = 46 + round * 36;
    return `M${at(radius, 0)}${times(6, (spoke) => `Q${at(radius * 0.9, spoke + 0.5)} ${at(radius, spoke + 1)}`).join('')}`;
  });
  return line([...spokes, ...rounds].join(''), '#c8d0f0', 1.1, { opacity: 0.4 });
}

const candles = ([x, y]) => [
  candle([x, y - 6], 34),
  candle([x - 17, y + 3], 20),
  candle([x + 15, y + 8], 13),
];

export const pictures = [
  board(4, (random) => [
    floor(random),
    summoningCircle(random),
    midline('#9fffd8'),
    times(34, () => bone(random, beyond(random, 390))),
    times(22, () => boulder(random, [...beyond(random, 400), random.between(8, 20)], TOMB_STONE)),
    mirrored(0, sarcophagus({ x: 585, y: -10 }, 'crowned-skull')),
    inQuarters(735, 235).map(([x, y]) =>
      sarcophagus({ x, y: y - 10, scale: 0.9, rotate: random.spread(5) }, 'death-skull'),
    ),
    [
      [-560, 345, -14],
      [-527, 362, 20],
      [575, -335, 12],
      [770, 20, -20],
      [-740, -20, 10],
    ].map(skull),
    wall(random),
    place({ flip: true }, wall(random)),
    [...inQuarters(610, 190), [-390, 395], [400, -380], [-790, 40], [810, -30]].map(candles),
    inQuarters(470, 262).map(([x, y]) => pillar([x, y + 58])),
    mirrored(0, cobweb()),
    times(26, () =>
      glow(
        ...beyond(random, 380),
        random.between(150, 260),
        '#7fd8c8',
        0.17,
        random.between(30, 60),
      ),
    ),
    lightShafts(
      [
        [-620, 50],
        [-540, 50],
        [-460, 50],
      ],
      '#b898ff',
      0.2,
    ),
    motes(random, 50, EVERYWHERE, GHOST_LIGHT),
  ]),
];
