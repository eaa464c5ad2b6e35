// An old road that widens into a glade, ringed by standing stones.

import { CREAM, LEAD, mix } from '../../toolkit/colour.js';
import { blur } from '../../toolkit/filters.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { ellipse, group, line, outline, path, place, times } from '../../toolkit/svg.js';
import { cells, centreOf, ringCourse, shadeOf, stone, weathered, wornShape } from './paving.js';
import { boulder, canopy, fernBank, flower, grassTuft, leafScatter, toadstool } from './plants.js';
import { footShadow, INKED, rune } from './props.js';
import {
  beyond,
  board,
  EVERYWHERE,
  ground,
  inQuarters,
  lightShafts,
  midline,
  onOval,
  ovalShape,
  SLANT,
} from './stage.js';

const MOSSY_STONE = ['#27504a', '#2c5444', '#24464c', '#36543c'];
const RUNE_LIGHT = '#9fffd8';
const ROAD =
  'M-1080-50Q-760-150-480-95H480Q760-30 1080-130V50Q760 150 480 95H-480Q-760 30-1080 130Z';

const roadLevel = (x) => Math.sign(x) * (25 - (Math.abs(x) - 680) ** 2 / 2600);
const isOffRoad = ([x, y]) => Math.abs(y - roadLevel(x)) > 100;

function earth(random) {
  const tuft = () =>
    grassTuft(random, beyond(random, 335), mix('#174a3a', '#5a9a4a', random.next()));
  return [
    ground(radial(['#37703f', '#1f5238', '#0d2c2c'], 0.5, 0.5, 0.65)),
    times(1100, tuft),
    group({ filter: blur(9, 8) }, path(ROAD, '#5c4a2c'), path(ovalShape(352), '#26301f')),
  ];
}

/** Cobbles thin out with their distance from the glade's middle and from the road's. */
function cobbles(random) {
  const survives = (corners) => {
    const [x, y] = centreOf(corners);
    const radius = Math.hypot(x / SLANT, y);
    if (radius < 345) return false;
    return Math.abs(y - roadLevel(x)) < random.between(35, 95) || radius < random.between(330, 385);
  };
  return cells(random, EVERYWHERE, { size: 44, gap: 6 })
    .filter(survives)
    .map((corners) =>
      stone(wornShape(corners, 0.35), shadeOf(random, ['#7c8054', '#64805c', '#8a7a50'])),
    );
}

function glade(random) {
  const flags = cells(random, [-520, -350, 1040, 700], { size: 92, gap: 5 }).filter((corners) => {
    const [x, y] = centreOf(corners);
    return Math.hypot(x / SLANT, y) < 305;
  });
  const spiral = (arm) =>
    `M${times(70, (_, share) => onOval(14 + share * 250, arm * 120 + share * 400)).join('L')}`;
  return [
    flags.map((corners) => stone(wornShape(corners, 0.16), shadeOf(random, MOSSY_STONE, 0.3))),
    line(times(3, spiral).join(''), '#c8e89a', 3, { opacity: 0.16 }),
    line(ovalShape(312), '#1a2618', 56),
    ringCourse(287, 338, 38).map((corners) =>
      stone(wornShape(corners, 0.5), shadeOf(random, ['#5c7c58', '#4a785c', '#748050'])),
    ),
  ];
}

function standingStone(random, [x, y]) {
  return place(
    { x, y, rotate: random.spread(5) },
    glow(0, -30, 190, '#5fe6b0', 0.36, 150),
    footShadow(38),
    path(
      'M-32 4L-36-50L-24-102L4-116L28-94L36-40L31 6Q0 14-32 4Z',
      linear(['#93a496', '#4c6064', '#2a3848'], 1, 0.6),
      outline(LEAD, 2.6),
    ),
    path('M4-116L28-94L36-40L31 6L17 9L20-44L14-90Z', LEAD, { opacity: 0.35 }),
    line('M-33-50L-22-100L3-113', CREAM, 1.8, { opacity: 0.6 }),
    [-78, -42].map((level) => [
      glow(-5, level, 34, '#5fe6b0', 0.9),
      rune(random, { x: -5, y: level, scale: 1.4 }, RUNE_LIGHT),
    ]),
    leafScatter(random, [0, 4], ['#1f5a3c', '#3f8a48', '#79b85a']),
  );
}

const fallenLog = (placement) =>
  place(
    placement,
    footShadow(80, 20),
    path(
      'M-100-24Q0-30 96-22V24Q0 28-100 24a14 24 0 0 1 0-48Z',
      linear(['#96663a', '#5a3826', '#2a1a20']),
      INKED,
    ),
    line('M-90-10Q-30-16 20-9M-50 3Q10-2 76 5M-96 12H-20M40-13H80', '#2a1a20', 1.6),
    path('M-70-26Q-10-34 44-26Q30-10 8-17Q-14-4-34-16Q-56-10-70-26Z', '#5a9a48'),
    ellipse(96, 1, 15, 24, radial(['#b07c48', '#e0b878']), INKED),
    [9, 16].map((radius) => ellipse(96, 1, radius * 0.6, radius, 'none', outline('#84502c', 1.2))),
  );

function woods(random) {
  const crowns = (spots, dark, light) =>
    spots.flatMap(([x, y, radius]) =>
      inQuarters(x, y).map(([atX, atY]) =>
        canopy(
          random,
          [atX + random.spread(22), atY + random.spread(14), radius * random.between(0.88, 1.1)],
          dark,
          random.pick(light),
        ),
      ),
    );
  const ferns = [
    [430, 440, 100],
    [640, 330, 150],
    [800, 250, 120],
  ].flatMap(([x, y, angle]) => [
    [x, -y, angle],
    [-x, -y, 180 - angle],
    [x, y, -angle],
    [-x, y, angle - 180],
  ]);
  return [
    fernBank(random, ferns, [['#2f7a45', '#b8e880', 120]]),
    crowns(
      [
        [860, 290, 110],
        [700, 385, 115],
        [540, 455, 105],
      ],
      '#0f3a34',
      ['#6ab04c', '#4a9a58', '#c8a838'],
    ),
    crowns(
      [
        [1040, 250, 130],
        [830, 470, 125],
        [1010, 440, 150],
      ],
      '#08222a',
      ['#2a7050', '#3a7a44'],
    ),
  ];
}

const TOADSTOOLS = [
  [-575, -150, 1.1],
  [-545, -132, 0.7],
  [585, 180, 1.2],
  [555, 200, 0.7],
  [-700, 190, 1],
  [-672, 204, 0.65],
  [760, -130, 1],
  [790, -118, 0.7],
];

export const pictures = [
  board(1, (random) => [
    weathered(0.36, earth(random), cobbles(random), glade(random)),
    times(30, () =>
      leafScatter(
        random,
        onOval(random.between(285, 350), random.between(0, 360)),
        ['#24583a', '#4a8a44'],
        9,
      ),
    ),
    times(40, () => leafScatter(random, beyond(random, 300), ['#c8862a', '#a8502a'], 2)),
    times(150, () => beyond(random, 375))
      .filter(isOffRoad)
      .map((spot) => flower(spot, random.pick([CREAM, '#c8b0ff', '#ffd86a']))),
    glow(-120, -60, 620, '#c8f070', 0.1, 380),
    midline('#e8f0a0'),
    fallenLog({ x: -740, y: -175, rotate: -14 }),
    [
      [690, -175, 38],
      [645, -150, 20],
      [-610, 170, 30],
      [900, 130, 34],
    ].map((rock) => boulder(random, rock, '#64786c')),
    TOADSTOOLS.map((spot) => toadstool(spot, '#e8442e')),
    woods(random),
    inQuarters(478, 215).map(([x, y]) => standingStone(random, [x, y + 48])),
    lightShafts(
      [
        [-820, 90],
        [-640, 40],
        [-520, 110],
        [-280, 50],
        [60, 70],
      ],
      '#f4f7b0',
      0.2,
    ),
    motes(random, 80, EVERYWHERE, '#e8ff90'),
  ]),
];
