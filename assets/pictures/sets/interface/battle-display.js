// What the battle's display is made of: bursts, the log, drop targets and the targeting arrow.

import { darken, LEAD, lighten, NIGHT } from '../../toolkit/colour.js';
import { blur } from '../../toolkit/filters.js';
import { gem, trim } from '../../toolkit/gilt.js';
import { icon } from '../../toolkit/icons.js';
import { glow, spark } from '../../toolkit/light.js';
import { linear, radial } from '../../toolkit/paint.js';
import { polar, polygon, roundedShape, starShape } from '../../toolkit/shapes.js';
import { group, line, outline, path, place, rect, times } from '../../toolkit/svg.js';
import {
  cornerVines,
  faintLattice,
  GILT,
  innerShade,
  leaded,
  plateShape,
  quartered,
  raised,
  sprite,
  TURQUOISE,
  WHITE,
} from './materials.js';

const EMBER = '#ff5a2a';

function damageBurst(random) {
  const corner = (index) =>
    polar(0, 0, index % 2 ? 33 : random.between(45, 53), (index * 360) / 22);
  const burst = polygon(times(22, corner));
  return [
    glow(0, 0, 64, '#ff7a2a', 1),
    leaded(burst, radial(['#fff3b0', ['#ffc23a', 1, 0.65], '#f0702a']), 2),
    place({ scale: 0.74 }, path(burst, radial(['#8a1020', '#d8342a']))),
  ];
}

function healBurst() {
  const petal = path(
    'M0 0Q-34-30 0-52Q34-30 0 0Z',
    linear(['#eaffc0', '#4fc85a']),
    outline('#0f3a2a', 2.5),
  );
  return [
    glow(0, 0, 64, '#6dff9a', 1),
    times(8, (index) => place({ rotate: index * 45 }, petal)),
    path(starShape(0, 0, 8, 33, 31), radial(['#0f5a3a', '#2a9a50']), outline('#d8ffb0', 2)),
    spark(-38, -36, 12),
    spark(42, 28, 9),
  ];
}

function logFrame() {
  const slab = plateShape(128, 620, 14);
  return [
    raised(slab, linear([lighten(NIGHT, 0.04), darken(NIGHT, 0.5)]), 3),
    faintLattice(slab, 0.08),
    innerShade(slab, 16),
    trim(slab, 6.5),
    [-308, 308].map((y) => gem(0, y, 7, TURQUOISE)),
  ];
}

const DELAY_SLOT = roundedShape(-40, -54, 80, 108, 9);

const delaySlot = () => [
  path(DELAY_SLOT, radial(['#3a2c78', '#140f34']), { opacity: 0.88 }),
  faintLattice(DELAY_SLOT, 0.12),
  innerShade(DELAY_SLOT, 14, LEAD, 0.8),
  line(plateShape(64, 92, 6), '#e6b34f', 1, { opacity: 0.5 }),
  icon('sands-of-time', { size: 54 }, GILT, { opacity: 0.8 }),
  trim(DELAY_SLOT, 4),
];

const shiningEdge = (d, colour, width) => [
  line(d, colour, width * 4, { opacity: 0.85, filter: blur(width * 1.7, 30) }),
  line(d, lighten(colour, 0.7), width),
];

function castArea() {
  const [area, light] = [plateShape(840, 320, 26), '#ffd070'];
  return [
    path(
      area,
      radial(
        [
          [light, 0.03],
          [light, 0.2],
        ],
        0.5,
        0.5,
        0.7,
      ),
    ),
    shiningEdge(area, light, 3),
    group({ opacity: 0.9 }, quartered(place({ x: -388, y: -128 }, cornerVines(0.8)))),
  ];
}

function arrowHead() {
  const head = 'M0-42Q12-6 36 30L0 17L-36 30Q-12-6 0-42Z';
  return [
    path(head, EMBER, { ...outline(EMBER, 12), filter: blur(4.5) }),
    leaded(head, linear(['#fffbe6', '#ffe07a', '#ffa82e']), 3),
    path('M0-42Q12-6 36 30L0 17Z', '#d8601e', { opacity: 0.32 }),
    line(head, '#fff3c0', 1.4),
  ];
}

/** The same all along its length, so that it may be stretched or repeated along a curve. */
function arrowBody() {
  const side = [
    [EMBER, 0, 0],
    [EMBER, 0.6, 0.22],
    ['#2a0810', 1, 0.24],
    ['#2a0810', 1, 0.29],
    ['#fff3c0', 1, 0.31],
    ['#ff9a2a', 1, 0.35],
    ['#ffe07a', 1, 0.5],
  ];
  const otherSide = side.map(([colour, opacity, at]) => [colour, opacity, 1 - at]).reverse();
  return rect(-20, -24, 40, 48, linear([...side, ...otherSide]));
}

export const pictures = [
  sprite('pieces/damage-burst', [64, 64], damageBurst, { density: 4 }),
  sprite('pieces/heal-burst', [64, 64], healBurst, { density: 4 }),
  sprite('pieces/log-frame', [72, 324], logFrame, { border: [0, 24, 0, 24] }),
  sprite('pieces/delay-slot', [40, 52], delaySlot, { scale: 0.42, density: 4 }),
  sprite('pieces/delay-slot-glow', [56, 68], () => shiningEdge(DELAY_SLOT, WHITE, 5), {
    scale: 0.42,
  }),
  sprite('pieces/cast-area', [444, 184], castArea, { border: [76, 76, 76, 76] }),
  sprite('pieces/arrow-head', [52, 56], arrowHead, { density: 4 }),
  sprite('pieces/arrow-body', [16, 24], arrowBody, { density: 4 }),
];
