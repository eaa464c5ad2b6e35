// Settings among buildings, whole or fallen.

import { CRIMSON, mix } from '../../toolkit/colour.js';
import { leaf } from '../../toolkit/gilt.js';
import { linear } from '../../toolkit/paint.js';
import { flock, litWindow, tower } from '../../toolkit/scenery.js';
import { circle, ellipse, line, outline, path, place, rect, times } from '../../toolkit/svg.js';
import { HORIZON, SIDE } from '../stage.js';
import { column } from './halls.js';
import {
  bothSides,
  clouds,
  ferns,
  foreground,
  ground,
  hazy,
  mist,
  peaks,
  rimLit,
  treeline,
} from './layers.js';
import { deadTree } from './wilds.js';

function battlements({ random, tone, low, top }) {
  const colours = { colour: tone(0.48), light: low, roof: top };
  const turret = (x, width, height) =>
    tower(random, {
      x: x + random.spread(5),
      y: HORIZON + 8,
      width,
      height: height * random.between(0.8, 1.2),
      ...colours,
    });
  return [
    path(`M-8 240V200${'h7v-6h7v6'.repeat(23)}V240Z`, linear([tone(0.4), tone(0.15)])),
    [
      [78, 14, 42],
      [224, 14, 42],
      [18, 18, 62],
      [284, 18, 62],
      [46, 22, 92],
      [256, 22, 92],
    ].map((size) => turret(...size)),
  ];
}

function headstones({ random, tone }, { y, scale, nearness }) {
  const shapes = [
    'M-9 6V-20a9 9 0 0 1 18 0V6Z',
    'M-3 6V-22h-8v-6h8v-9h6v9h8v6h-8V6Z',
    'M-8 6V-22L0-32L8-22V6Z',
  ];
  return times(3, (index) =>
    place(
      {
        x: 14 + index * 27 + random.spread(5),
        y: y + index * 3,
        scale: scale * (1 - index * 0.14),
        rotate: random.spread(10),
      },
      path(random.pick(shapes), tone(nearness)),
    ),
  );
}

function railings({ dark }) {
  const spike = (index) => `M${index * 12} 290V${206 + index * 9}l-3-1l4.2-11l4.2 11l-3 1V290Z`;
  return [path(times(6, spike).join(''), dark), line('M-8 216L64 268', dark, 2.5)];
}

function cottage({ random, tone }, x, scale, nearness) {
  return place(
    { x, y: HORIZON + 12, scale },
    rect(8, -66, 7, 22, tone(nearness + 0.1)),
    path('M-20 0V-34L0-58L20-34V0Z', linear([tone(nearness - 0.22), tone(nearness)])),
    line('M-20-32H20M-20-14H20M-8-32V0M8-32V0M-20-14L-8-32M20-14L8-32', tone(nearness + 0.2), 1.4),
    path('M-27-29L0-66L27-29l-5 2L0-54L-22-27Z', tone(nearness + 0.2)),
    litWindow(0, -22, 1.2),
    random.chance(0.6) && litWindow(0, -41, 0.8),
  );
}

const fence = ({ dark }) => [
  times(4, (index) => path(`M${index * 19} 290V${230 + index * 7}l4-6l4 6V290Z`, dark)),
  line('M-8 240L70 264M-8 258L70 276', dark, 3.5),
];

function townhouses({ random, tone }, { tall, nearness }) {
  return times(5, (index) => {
    const [x, top] = [
      index * 27 - 12,
      HORIZON - tall * random.between(0.7, 1.1) * (1 - index * 0.19),
    ];
    const gable = random.between(12, 34);
    const lamp = (floor) =>
      random.chance(0.55) && litWindow(x + random.pick([8, 18]), top + 10 + floor * 19, 0.75);
    const d =
      `M${x} 260V${top}h-3l16 ${-gable}l7 ${gable * 0.45}v-11h5v17` + `L${x + 29} ${top}h-3V260Z`;
    return [path(d, tone(nearness + random.spread(0.05))), nearness > 0.4 && times(4, lamp)];
  });
}

function roofTiles({ random, tone, low }) {
  const tile = (row, index) =>
    path(
      `M${index * 22 - 20 + (row % 2) * 11} ${244 + row * 12}h22v9a11 9 0 0 1-22 0z`,
      tone(0.55 + row * 0.08 + random.spread(0.06)),
      { stroke: low, strokeOpacity: 0.45 - row * 0.07 },
    );
  return [
    times(5, (row) => times(16, (index) => tile(4 - row, index))),
    rect(-8, 240, SIDE + 16, 7, linear([tone(0.2), tone(0.8)])),
  ];
}

function pagoda({ tone }, x, scale) {
  const storey = (level) =>
    place(
      { y: -level * 25, scale: 1 - level * 0.14 },
      rect(-15, -26, 30, 28, tone(0.42)),
      litWindow(0, -9),
      path('M-32-25Q-14-22-9-34H9Q14-22 32-25Q26-17 16-18H-16Q-26-17-32-25Z', tone(0.62)),
    );
  return place({ x, y: HORIZON + 2, scale }, line('M0-90v-24', tone(0.62), 1.6), times(4, storey));
}

function bamboo({ random, dark }) {
  const cane = (index) =>
    place(
      { x: index * 14, y: 296, rotate: random.between(-3, 4) },
      line('M0 0V-320', dark, 6 - index * 1.5, {
        strokeDasharray: '36 1.6',
        strokeLinecap: 'butt',
      }),
      times(4, () => {
        const y = -random.between(50, 280);
        return times(3, (blade) => leaf(0, y, random.between(18, 28), -20 + blade * 32, dark, 0));
      }),
    );
  return times(2, cane);
}

function karst(stage) {
  const pillar = (x, height) =>
    path(
      `M${x - 30} 230` +
        `C${x - 20} 190 ${x - 24} ${224 - height} ${x} ${224 - height}` +
        `S${x + 18} 190 ${x + 34} 230Z`,
      hazy(stage, 0.24),
    );
  return bothSides(() => [
    pillar(22, stage.random.between(110, 150)),
    pillar(72, stage.random.between(60, 95)),
  ]);
}

function army({ random, tone }) {
  const spear = (index) =>
    place(
      { x: index * 6, y: HORIZON + 6, rotate: random.spread(9), scale: random.between(0.7, 1.1) },
      path('M-.6 0V-36h-1.4l2-8l2 8h-1.4V0Z', tone(0.5)),
      circle(3, -13, 3.4, tone(0.5)),
      ellipse(3, 0, 5, 11, tone(0.5)),
    );
  return times(18, spear);
}

function standard({ random, tone, dark }) {
  const cloth = linear([mix(CRIMSON, tone(0.3), 0.2), mix(CRIMSON, dark, 0.55)], 1, 0);
  return place(
    {
      x: random.between(10, 24),
      y: 250,
      rotate: random.between(-4, 7),
      scale: random.between(0.85, 1.05),
    },
    path('M0-150q14-6 26 1t24 0l-10 11l12 8l-14 3l8 10q-12 5-22-1t-24 1z', cloth, outline(dark, 1)),
    path('M-1.5 0V-154h-2.5l4-13l4 13h-2.5V0Z', dark),
  );
}

function fallenArms({ random, dark }) {
  const sword = path('M-3.5 0V-52h-10v-4h11.5v-13a4 4 0 1 1 4 0v13h11.5v4h-10V0Z', dark);
  return [
    place({ x: 22, y: 280, rotate: random.between(-16, -4) }, sword),
    place({ x: 50, y: 286, scale: 0.75, rotate: random.between(8, 24) }, sword),
    circle(2, 266, 24, dark),
  ];
}

export const BUILDINGS = {
  castle: {
    skies: ['dawn', 'dusk', 'night', 'gold'],
    behind: (stage) => [clouds(stage), battlements(stage), mist(stage, 226), ground(stage)],
    before: ferns,
  },
  ruins: {
    skies: ['dusk', 'wood', 'gold', 'night'],
    behind: (stage) => [
      clouds(stage),
      treeline(stage),
      ground(stage),
      bothSides(() => [
        column(stage, 58, stage.random.between(160, 195), 15, 0.35),
        column(stage, 22, 104, 21, 0.5),
        path('M-8 104V84H34l8-9l9 4l-5 10l6 6l-6 9Z', stage.tone(0.55), outline(stage.low, 0.8)),
        times(22, (index) =>
          leaf(
            20 + 11 * Math.sin(index * 0.7),
            90 + index * 6,
            11,
            stage.random.between(0, 180),
            stage.tone(0.8),
          ),
        ),
      ]),
    ],
    before: ferns,
  },
  graveyard: {
    skies: ['night', 'bog', 'hex', 'blood'],
    behind: (stage) => [
      clouds(stage),
      bothSides(() =>
        deadTree(stage.random, [26, HORIZON + 6], { length: 52, colour: stage.tone(0.55) }),
      ),
      treeline(stage, 0),
      ground(stage),
      rimLit(
        stage,
        bothSides(() => headstones(stage, { y: 236, scale: 1.3, nearness: 0.66 })),
      ),
    ],
    before: (stage) => foreground(stage, () => railings(stage)),
  },
  village: {
    skies: ['dusk', 'dawn', 'gold', 'night'],
    behind: (stage) => [
      clouds(stage),
      treeline(stage, 40),
      bothSides(() => [
        cottage(stage, 72, 0.75, 0.4),
        cottage(stage, stage.random.between(20, 32), stage.random.between(1.2, 1.5), 0.55),
      ]),
      ground(stage),
    ],
    before: (stage) => foreground(stage, () => fence(stage)),
  },
  rooftops: {
    skies: ['night', 'hex', 'dusk', 'storm'],
    behind: (stage) => [
      clouds(stage),
      bothSides(() => townhouses(stage, { tall: 92, nearness: 0.28 })),
      mist(stage),
      bothSides(() => townhouses(stage, { tall: 52, nearness: 0.6 })),
      roofTiles(stage),
    ],
    before: (stage) => rimLit(stage, path('M8 310V226H4v-8h9v-12h10v12h13v8h-4V310Z', stage.dark)),
  },
  monastery: {
    skies: ['rose', 'wood', 'dawn', 'dusk'],
    behind: (stage) => [
      karst(stage),
      clouds(stage),
      pagoda(stage, 254, 1.05),
      pagoda(stage, 52, 0.65),
      mist(stage),
      ground(stage),
    ],
    before: (stage) => foreground(stage, () => bamboo(stage)),
  },
  battlefield: {
    skies: ['ember', 'dusk', 'storm', 'gold'],
    behind: (stage) => [
      clouds(stage),
      flock(stage.random, 5, [210, 50, 70, 40], stage.dark, 0.6),
      peaks(stage, { tall: 60 }),
      bothSides(() => army(stage)),
      mist(stage, 228),
      ground(stage),
      bothSides(() => standard(stage)),
    ],
    before: (stage) => foreground(stage, () => fallenArms(stage)),
  },
};
