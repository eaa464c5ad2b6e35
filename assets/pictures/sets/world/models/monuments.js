// The great buildings by which each place is known.

import { CREAM, CRIMSON, darken, GOLD, LEAD } from '../../../toolkit/colour.js';
import { glow, spark } from '../../../toolkit/light.js';
import { linear } from '../../../toolkit/paint.js';
import { mirrored, path, place, times } from '../../../toolkit/svg.js';
import { flame } from '../../boards/props.js';
import { arch, block, IRON, lancet, oval, STONE, TIMBER } from './brush.js';
import { smoke } from './houses.js';

export const GHOSTLIGHT = '#5dffb0';
export const MAGELIGHT = '#7ff4ff';
const SNOW = '#f4ffff';

/** Path data for a wall with battlements. */
function battlements(x, y, width, height) {
  const merlons = Math.round(width / 14);
  const step = width / (2 * merlons + 1);
  const top = `h${step}v6h${step}v-6`.repeat(merlons);
  return `M${x - width / 2} ${y}v${-height}${top}h${step}V${y}Z`;
}

export const banner = (brush, colour = CRIMSON) => [
  brush.face('M-8 0H8V34L0 28L-8 34Z', colour),
  brush.patch('M0 7l4.5 7l-4.5 7l-4.5-7Z', GOLD),
  brush.stroke('M-10 0H10M-6 2V29M6 2V29', GOLD, 0.9),
];

function spire(brush, x, width, height) {
  const [half, top] = [width / 2 + 5, -height - 6];
  const tip = top - width * 1.7;
  return place(
    { x },
    brush.rounded(block(0, 0, width, height), '#a8a4dc', 'masonry'),
    brush.rounded(block(0, -height + 2, width + 6, 8), '#c0bcec'),
    brush.rounded(
      `M${-half} ${top}Q-4 ${top - width * 0.6} 0 ${tip}Q4 ${top - width * 0.6} ${half} ${top}Z`,
      '#3f4cc4',
      'tiles',
    ),
    glow(0, tip, 18, MAGELIGHT),
    spark(0, tip - 2, 7, '#e8ffff'),
    times(Math.floor(height / 34), (floor) =>
      brush.window(0, 18 - height + floor * 30, width / 30),
    ),
  );
}

export const mageTowers = (brush) => [
  mirrored(
    0,
    brush.face('M10-92H130v26q-14-24-34-6H70q-24-26-50 0H10Z', STONE, 'masonry'),
    spire(brush, 46, 22, 122),
    brush.face(battlements(80, 0, 130, 44), STONE, 'masonry'),
    spire(brush, 86, 26, 104),
    spire(brush, 140, 28, 72),
    place({ x: 112, y: -36, scale: 0.8 }, banner(brush, '#6a35a8')),
  ),
  spire(brush, 0, 38, 146),
  brush.face('M-36 3V-62L0-96L36-62V3Z', '#a8a4dc', 'masonry'),
  brush.beam('M-39-60L0-97L39-60', '#3f4cc4', 4),
  glow(0, -60, 50, MAGELIGHT, 0.7),
  brush.opening(oval(0, -60, 14, 14), MAGELIGHT),
  brush.stroke(`M-14-60H14M0-74V-46M-10-70l20 20M10-70l-20 20${oval(0, -60, 6, 6)}`, IRON, 1.2),
  brush.shine(0, -10, 50),
  brush.opening(lancet(0, 3, 24, 38)),
];

export function fortress(brush) {
  const rock = '#7c7898';
  const bastion = (x, width, height) => [
    brush.rounded(`M${x - width / 2 - 5} 3l5 ${-height}h${width}l5 ${height}Z`, rock, 'masonry'),
    brush.rounded(battlements(x, 4 - height, width + 10, 20), STONE, 'masonry'),
    brush.window(x, 22 - height),
  ];
  return [
    mirrored(
      0,
      brush.rounded(block(104, 0, 16, 138), IRON, 'masonry'),
      smoke(104, -146, '#ffb890'),
      flame({ x: 104, y: -137, scale: 0.42 }),
    ),
    brush.face(battlements(0, 0, 150, 122), darken(rock, 0.15), 'masonry'),
    bastion(0, 54, 150),
    [-22, 0, 22].map((x) => brush.window(x, -100)),
    brush.face(battlements(0, 0, 340, 66), rock, 'masonry'),
    mirrored(
      0,
      bastion(56, 40, 96),
      bastion(168, 42, 82),
      place({ x: 56, y: -58 }, banner(brush)),
      [100, 124].map((x) => brush.window(x, -34, 1.2)),
    ),
    brush.face(arch(0, 2, 60, 62), STONE, 'masonry'),
    glow(0, -16, 84, '#ff7a2a', 0.7),
    brush.opening(arch(0, 2, 44, 53), '#ff6a2a'),
    brush.stroke('M-15-44v22M-7.5-49v27M0-51v29M7.5-49v27M15-44v22M-19-38H19M-22-29H22', LEAD, 1.6),
  ];
}

/** A snowy roof with upturned eaves, resting on (0, y). */
export function eaves(brush, y, half) {
  const upper = `M${-half - 16} ${y - 8}Q${-half + 2} ${y - 6} ${-half + 12} ${y - 22}H${half - 12}Q${half - 2} ${y - 6} ${half + 16} ${y - 8}`;
  return [
    brush.face(`${upper}q-6 10-18 10H${-half + 2}q-12 0-18-10Z`, '#1f6a7a', 'tiles'),
    brush.patch(
      `${upper}Q${half} ${y} ${half / 2} ${y - 8}T0 ${y - 8}T${-half / 2} ${y - 7}T${-half - 16} ${y - 8}Z`,
      SNOW,
    ),
  ];
}

function pagoda(brush, x, half, storeys) {
  const storey = (level) => {
    const [y, reach] = [-level * 40, half - level * 11];
    const bays = Math.round(reach / 10);
    return [
      brush.face(block(0, y, 2 * reach, 26), '#c8383c', 'boards'),
      times(bays, (bay) => brush.window((bay - (bays - 1) / 2) * 18, y - 11, 0.85)),
      eaves(brush, y - 24, reach),
      mirrored(0, brush.lantern(reach + 11, y - 25, 0.55)),
    ];
  };
  const finial = `M-5 ${-storeys * 40 - 5}q7-8 5-22q-2 14 5 22Z`;
  return place({ x, y: -26 }, times(storeys, storey), brush.face(finial, GOLD));
}

export const monastery = (brush) => [
  mirrored(0, pagoda(brush, 112, 34, 2)),
  pagoda(brush, 0, 56, 3),
  brush.face('M-162 0l5-28H157l5 28Z', '#dcdcf0', 'masonry'),
  brush.stroke('M-157-28H157', SNOW, 3.4),
  brush.shine(0, -10, 50),
  brush.opening(arch(0, 0, 26, 25)),
  mirrored(
    0,
    [44, 134].map((x) => place({ x, y: -25, scale: 0.6 }, banner(brush, '#e8902a'))),
  ),
];

const onion = (brush, x, y, scale, colour) =>
  place(
    { x, y, scale },
    brush.rounded('M-28 0C-52-30-14-46 0-68C14-46 52-30 28 0Z', colour),
    brush.stroke('M-14 0C-28-30-6-46 0-68C6-46 28-30 14 0M0 0V-68', darken(colour, 0.4), 0.9, 0.6),
    brush.beam('M0-66v-12M-29 0H29', GOLD, 2.4),
  );

export function palace(brush) {
  const [sand, tile] = ['#f4d49c', '#22b0b0'];
  const minaret = (x, height) => [
    brush.rounded(block(x, 2, 14, height), sand, 'masonry'),
    [0.55, 0.82].map((share) => brush.rounded(block(x, -height * share, 22, 5), tile)),
    brush.window(x, 11 - height, 0.6),
    onion(brush, x, 2 - height, 0.3, GOLD),
  ];
  return [
    brush.rounded(block(0, -70, 66, 26), sand),
    onion(brush, 0, -96, 1.12, GOLD),
    mirrored(
      0,
      minaret(60, 124),
      brush.rounded(block(108, -44, 36, 18), sand),
      onion(brush, 108, -62, 0.62, tile),
      brush.face(battlements(100, 0, 140, 52), sand, 'masonry'),
      brush.stroke('M40-39H168', tile, 3.4),
      times(5, (bay) => [
        brush.shine(58 + bay * 23, -14, 24, 0.4),
        brush.opening(lancet(58 + bay * 23, -4, 13, 28)),
      ]),
      minaret(176, 112),
    ),
    brush.face(battlements(0, 3, 82, 88), sand, 'masonry'),
    brush.face(block(0, 3, 58, 72), tile, 'tiles'),
    brush.shine(0, -20, 66),
    brush.opening(lancet(0, 3, 38, 62)),
  ];
}

/** A fluted column; a `broken` one has lost its capital. */
export function pillar(brush, { height = 70, broken = true } = {}) {
  const top = broken ? `l5-6l5 5l4-3l6 9` : 'h20';
  const flutes = [-5, 0, 5].map((x) => `M${x} -8V${8 - height}`).join('');
  return [
    brush.rounded(`M-10 0V${-height}${top}V0Z`, STONE),
    brush.stroke(flutes, darken(STONE, 0.5), 0.9, 0.7),
    brush.face(block(0, 0, 30, 8), STONE),
    !broken && brush.face(`M-10 ${8 - height}l-6-8h32l-6 8Z`, STONE),
  ];
}

/** A hooded king of stone, leaning on his sword. */
export const sentinel = (brush) => [
  brush.face(block(0, 0, 46, 14), STONE, 'masonry'),
  brush.rounded(
    'M-19-14L-15-58L-20-78Q-18-86-10-88Q-12-108 0-110Q12-108 10-88Q18-86 20-78L15-58L19-14Z',
    STONE,
  ),
  brush.patch(lancet(0, -86, 12, 18), LEAD),
  brush.face('M-10-105l-2-12l6 6l6-9l6 9l6-6l-2 12Z', '#b09a5a'),
  brush.stroke('M-17-76L-2-64M17-76L2-64M-10-54l-2 38M10-54l2 38', darken(STONE, 0.5), 1.1),
  brush.beam('M0-70V-16M-8-58H8', '#b4c2d6', 2.4),
  mirrored(0, glow(2.6, -95, 6, GHOSTLIGHT, 1), path(oval(2.6, -95, 1.3, 0.8), '#e8fff0')),
];

export const tomb = (brush) => [
  brush.face(
    'M-170 0l16-96h22l6-24h30l6-22h28l6-20H-20l8 9l12-5l9 12l14-16H56l6 20H90l6 22l14 8l8-5l14 21h22L170 0Z',
    darken(STONE, 0.25),
    'masonry',
  ),
  brush.patch(block(0, -10, 250, 78), LEAD, 0.7),
  mirrored(
    0,
    [48, 80, 112].map((x) => place({ x, y: -12 }, pillar(brush, { height: 76, broken: false }))),
  ),
  brush.face('M-134-86v-12L0-140L70-118l6 10l12-2l6 8l40 4v12Z', STONE, 'masonry'),
  brush.stroke('M-132-97H92', darken(STONE, 0.5), 1.6),
  glow(0, -114, 40, GHOSTLIGHT, 0.6),
  brush.opening('M-15-114Q0-128 15-114Q0-100-15-114Z', GHOSTLIGHT),
  brush.patch(oval(0, -114, 3, 6), LEAD),
  glow(0, -36, 96, GHOSTLIGHT, 0.6),
  brush.opening(lancet(0, -12, 42, 68), '#1fa884'),
  brush.stroke('M0-78L-3-58L3-44L-2-28L1-12', IRON, 1.6),
  times(3, (step) => brush.face(block(0, step * 5 - 7, 256 + step * 16, 5), STONE)),
  mirrored(0, place({ x: 158, y: 5 }, sentinel(brush))),
];

export function lighthouse(brush) {
  const beam = linear(
    [
      [CREAM, 0.55],
      [GOLD, 0],
    ],
    1,
    0,
  );
  return [
    brush.rounded('M-22 0L-13-112H13L22 0Z', '#f6f0e4', 'masonry'),
    brush.rounded('M-20-24l1.8-22H18.2L20-24ZM-16.5-68l1.8-22H14.7l1.8 22Z', '#c8383c'),
    brush.opening(arch(0, 0, 11, 18)),
    brush.window(0, -57, 0.8),
    mirrored(0, path('M0-126L190-152V-100Z', beam)),
    brush.shine(0, -126, 70, 1),
    brush.opening(block(0, -116, 19, 20)),
    brush.rounded(`${block(0, -110, 36, 6)}M-15-136Q-4-142 0-154Q4-142 15-136Z`, '#c8383c'),
    brush.stroke('M-3.5-136v20M3.5-136v20M-17-122H17M-17-122v6M17-122v6', TIMBER, 0.9),
  ];
}

/** A humped bridge, with the eyes of its troll in the dark beneath. */
export const trollBridge = (brush) => [
  brush.patch(arch(0, 0, 70, 40), LEAD),
  mirrored(0, glow(7, -17, 13, '#ffe14a', 1), path('M3-15l9-5q0 7-9 5Z', '#fff3a0')),
  brush.patch('M-9-4l1-7l3 7ZM9-4l-1-7l-3 7Z', CREAM),
  brush.face('M-100 0V-24Q0-88 100-24V0H34a34 36 0 0 0-68 0Z', STONE, 'masonry'),
  brush.beam('M-102-24Q0-88 102-24M-37 0a37 39 0 0 1 74 0', '#b0acc8', 4.5),
  mirrored(0, brush.face(block(98, 0, 13, 38), STONE, 'masonry'), brush.lantern(98, -55)),
];
