// Settings under a roof.

import { CRIMSON, LAMPLIGHT, mix } from '../../toolkit/colour.js';
import { glow } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { polar, polygon } from '../../toolkit/shapes.js';
import { ellipse, line, outline, path, place, rect, times } from '../../toolkit/svg.js';
import { MIDDLE } from '../stage.js';
import { bothSides, crystals, ground, mist, pavement, rimLit, treeline } from './layers.js';

function caveMouth({ random, tone }, nearness, radius) {
  const edge = times(44, (index) => {
    const [x, y] = polar(MIDDLE, 160, radius + random.spread(7), (index * 360) / 44);
    return index % 2 && y < 110 ? [x, y + random.between(10, 34)] : [x, y];
  });
  const d = `M-20-20H320V320H-20Z${polygon(edge)}`;
  return path(d, tone(nearness), { fillRule: 'evenodd', ...outline(tone(nearness - 0.3), 1.2) });
}

const ARCH = 'M38 240V140C38 70 100 44 150 12C200 44 262 70 262 140V240';

export function column({ tone, low, light }, x, top, width, nearness) {
  const stone = linear(
    [tone(nearness + 0.15), tone(nearness), mix(tone(nearness - 0.3), light, 0.25)],
    1,
    0,
  );
  const flutes = times(3, (flute) => `M${x + ((flute - 1) * width) / 4} ${top + 9}V232`).join('');
  const slab = (y) =>
    rect(x - width * 0.7, y, width * 1.4, 7, stone, { rx: 2, stroke: low, strokeOpacity: 0.4 });
  return [
    rect(x - width / 2, top, width, 240 - top, stone),
    line(flutes, tone(nearness + 0.3), 1, { strokeOpacity: 0.5 }),
    slab(top),
    slab(233),
  ];
}

/** A wall of dressed stone with a tall pointed opening. */
function archedWall({ random, tone, low }) {
  const blocks = times(17, (row) =>
    times(4, (index) => {
      const [x, y] = [index * 26 - 14 - (row % 2) * 13, row * 14 - 4];
      const opening = y > 110 ? 30 : 30 + (110 - y) ** 2 / 130;
      return x + 24 < opening + 8 && rect(x, y, 24, 12, tone(0.62 + random.spread(0.1)), { rx: 2 });
    }),
  );
  return [
    path(`${ARCH}H310V-10H-10V240Z`, tone(0.78)),
    bothSides(() => blocks),
    line(ARCH, tone(0.9), 19, { strokeLinecap: 'butt' }),
    line(ARCH, tone(0.42), 14, { strokeDasharray: '17 2', strokeLinecap: 'butt' }),
    place({ x: 9, y: 11, scale: 0.94 }, line(ARCH, low, 1.2, { strokeOpacity: 0.8 })),
  ];
}

function flame(x, y, scale, colour = LAMPLIGHT) {
  const tongue = 'M0 0C-7 0-6-7-3-10Q-1-13 0-18Q7-9 5-4Q4 0 0 0';
  return place(
    { x, y, scale },
    glow(0, -6, 34, colour, 0.8),
    path(tongue, colour),
    place({ scale: 0.6 }, path(tongue, '#fffbe6')),
  );
}

const steps = (stage) =>
  rimLit(
    stage,
    bothSides(() => path('M-8 258H28v8H44v8H62v14H151V310H-8Z', stage.dark)),
  );

function candles(stage, colour) {
  const candle = ([x, y]) => [
    rect(x - 3.5, y, 7, 60, linear(['#f1dfb4', stage.tone(0.7)])),
    flame(x, y - 1, 0.7, colour),
  ];
  const cluster = () =>
    [
      [20, 222],
      [34, 236],
      [48, 248],
    ].map(([x, y]) => candle([x, y + stage.random.spread(6)]));
  return [bothSides(cluster), steps(stage)];
}

function bookshelves({ random, tone }) {
  const book = (row, index) => {
    const height = random.between(19, 28);
    const binding = mix(random.pick([CRIMSON, '#27459a', '#2f7a45', '#b8741f']), tone(0.6), 0.4);
    const [x, y] = [index * 7.4 - 6, 34 + row * 34 - height];
    return [
      rect(x, y, 6.4, height, binding),
      rect(x, y + 4, 6.4, 1.5, '#f0c05a', { fillOpacity: 0.6 }),
    ];
  };
  const shelf = (row) => [
    times(6, (index) => book(row, index)),
    rect(-8, 34 + row * 34, 50, 4, tone(0.45)),
  ];
  return [
    rect(-8, -8, 50, 248, tone(0.9)),
    times(7, shelf),
    rect(39, -8, 7, 250, linear([tone(0.7), tone(0.25)], 1, 0)),
  ];
}

function chain({ random, dark }, x) {
  const link = (index) =>
    index % 2
      ? line(`M${x} ${index * 9 - 5}v10`, dark, 2.6)
      : ellipse(x, index * 9, 3.6, 6, 'none', outline(dark, 2));
  return times(Math.round(random.between(8, 15)), link);
}

const brazier = ({ dark }) => [
  flame(26, 222, 2.3, '#ff8a2a'),
  path('M6 216h40q-3 15-16 17v34l12 14H10l12-14v-34q-13-2-16-17z', dark),
];

export const HALLS = {
  temple: {
    skies: ['gold', 'dawn', 'rose', 'night'],
    behind: (stage) => [
      treeline(stage, 0),
      pavement(stage),
      bothSides(() => [
        place({ x: 30, y: 45, scale: 0.78 }, column(stage, 32, 70, 18, 0.25)),
        path('M-8-8H151V14C100 14 40 34 34 88H-8Z', stage.tone(0.62), outline(stage.tone(0.62), 1)),
        line('M150 14C100 14 40 34 34 88', stage.low, 3),
        column(stage, 20, 86, 24, 0.48),
      ]),
    ],
    before: (stage) => candles(stage, LAMPLIGHT),
  },
  crypt: {
    skies: ['bog', 'hex', 'night', 'blood'],
    sunless: true,
    behind: (stage) => [mist(stage), pavement(stage), archedWall(stage), mist(stage, 240, 0.3)],
    before: (stage) => candles(stage, '#6dffc0'),
  },
  library: {
    skies: ['night', 'hex', 'gold', 'deep'],
    behind: (stage) => [
      mist(stage),
      pavement(stage),
      archedWall(stage),
      bothSides(() => bookshelves(stage)),
    ],
    before: (stage) => candles(stage, LAMPLIGHT),
  },
  forge: {
    skies: ['ember', 'gold', 'blood'],
    sunless: true,
    behind: (stage) => [
      mist(stage),
      pavement(stage),
      archedWall(stage),
      bothSides(() => [chain(stage, 52), chain(stage, 70)]),
    ],
    before: (stage) => [bothSides(() => brazier(stage)), steps(stage)],
  },
  cave: {
    skies: ['deep', 'hex', 'ember', 'night'],
    sunless: true,
    behind: (stage) => [
      caveMouth(stage, 0.3, 112),
      caveMouth(stage, 0.52, 134),
      ground(stage),
      caveMouth(stage, 0.8, 160),
    ],
    before: (stage) => crystals(stage, stage.low),
  },
};
